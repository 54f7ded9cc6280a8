"""The errors the host's failures become."""


class Error(Exception):
    """A failure the host reported; str() is its message."""


class RefusedError(Error):
    """The host refused an action the user could not make (an insensitive or hidden widget,
    no file box shown, an expectation the state does not meet)."""


class UsageError(Error):
    """A call that cannot run: an unknown widget or feature, a value that cannot be given, a
    file that cannot be read or written."""


class WrongValueError(UsageError, ValueError):
    """A value the call does not take: a view, scale or paper that is none, a spacing text or
    a grid reference that does not read or resolve, a text a spinner cannot read, a combo's or
    list's line it has not, fewer than one click of a spinner. A ValueError,
    as Python's own calls raise for a wrong value, and a UsageError, as these were first."""
