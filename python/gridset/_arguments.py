"""Arguments as the host takes them."""

import os as _os


def _path(path):
    return _os.path.abspath(_os.fspath(path))


def _number(value, what):
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        raise TypeError(f"{what} must be a number, not {type(value).__name__}")
    return float(value)
