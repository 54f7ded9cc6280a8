"""Arguments as the host takes them: wrong kinds raise TypeError, wrong values ValueError."""

import os as _os

# A keyword not given, where None means something.
_UNSET = object()


def _path(path):
    return _os.path.abspath(_os.fspath(path))


def _number(value, what):
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        raise TypeError(f"{what} must be a number, not {type(value).__name__}")
    return float(value)


def _whole(value, what):
    if isinstance(value, bool) or not isinstance(value, int):
        raise TypeError(f"{what} must be a whole number, not {type(value).__name__}")
    return value


def _text(value, what):
    if not isinstance(value, str):
        raise TypeError(f"{what} must be a text, not {type(value).__name__}")
    return value


def _counted(count, one, many):
    """"1 face", "2 faces": a count and its noun, for reprs."""
    return f"{count} {one if count == 1 else many}"
