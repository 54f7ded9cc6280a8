"""Features of a document: points, lines, planes, axis systems and grid sets."""

from . import _gridset
from ._arguments import _UNSET, _counted, _number, _path


def _triple(value, what):
    try:
        x, y, z = value
    except (TypeError, ValueError):
        raise TypeError(f"{what} must be three numbers (x, y, z)") from None
    return (_number(x, what), _number(y, what), _number(z, what))


class Feature:
    """A feature of a document (point, line, plane, axis system, grid set). It keeps its
    identity when it is renamed."""

    def __init__(self, document, feature):
        self._document = document
        self._feature = feature

    @property
    def name(self):
        """The feature's name in the tree ("Grid Set.1"); Document.rename changes it."""
        return self._feature.name

    @property
    def kind(self):
        """"point", "line", "plane", "axes", "direction" or "gridset"."""
        return self._feature.kind

    @property
    def in_document(self):
        """False once the feature has left its document (deleted or undone, say)."""
        return self._feature.in_document

    @property
    def hidden(self):
        """Whether the feature is hidden: kept and saved, but neither drawn nor picked in the
        workbench's view. Setting it hides or shows the feature as Document.hide and
        Document.show do (one step of the undo)."""
        return self._feature.hidden

    @hidden.setter
    def hidden(self, hidden):
        if not isinstance(hidden, bool):
            raise TypeError(f"hidden must be True or False, not {type(hidden).__name__}")
        if hidden:
            self._document.hide(self)
        else:
            self._document.show(self)

    def _geometry(self):
        self._document._activate()
        return _gridset._geometry(self._feature)

    @property
    def position(self):
        """The feature's own point in mm, (x, y, z): a point's, a line's point, a plane's or an
        axis system's origin; None for a feature without one. Setting it moves the feature (the
        macro line move), one step of the undo: the grid sets it places and the points on them
        follow. A point on the grid follows its references and cannot be moved."""
        return self._geometry()["position"]

    @position.setter
    def position(self, value):
        self._document._document_line("move", self.name, *_triple(value, "position"))

    @property
    def vector(self):
        """A line's vector or a plane's normal, (dx, dy, dz); None for other features. Setting
        it turns the feature (the macro line turn), one step of the undo; a null vector is
        refused."""
        return self._geometry()["vector"]

    @vector.setter
    def vector(self, value):
        self._document._document_line("turn", self.name, *_triple(value, "vector"))

    @property
    def references(self):
        """A point on the grid's references ("Col.2+350", "Row.3"); None for other features."""
        return self._geometry()["references"]

    @property
    def broken(self):
        """True for a point on the grid whose references no longer meet (a face gone, a grid set
        deleted): it stays where it was until they resolve again."""
        return self._geometry()["broken"]

    @property
    def broken_reason(self):
        """Why the point on the grid is broken; empty while it is placed."""
        return self._geometry()["broken_reason"]

    def __eq__(self, other):
        return isinstance(other, Feature) and self._feature == other._feature

    def __hash__(self):
        return hash(self._feature)

    def __repr__(self):
        gone = "" if self.in_document else ", not in its document"
        return f"<gridset.{type(self).__name__} {self.kind} {self.name!r}{gone}>"


class Faces:
    """The faces of a grid set in position order, as (name, position, subset prefix).

    A face is read from the model when it is asked for, so a grid set of a million faces costs
    nothing until it is looked at; positions() answers them all at once (a NumPy array when
    NumPy is installed)."""

    def __init__(self, faces):
        self._faces = faces

    def __len__(self):
        return len(self._faces)

    def __repr__(self):
        count = len(self)
        if count == 0:
            return "<gridset.Faces: none>"
        first, last = self[0], self[count - 1]
        return (f"<gridset.Faces: {count} from {first[0]} at {first[1]:g} mm to {last[0]} at "
                f"{last[1]:g} mm>")

    def __getitem__(self, index):
        if isinstance(index, slice):
            return [self._faces[i] for i in range(*index.indices(len(self)))]
        if not isinstance(index, int) or isinstance(index, bool):
            raise TypeError("face indices must be integers or slices")
        return self._faces[index]

    def __iter__(self):
        for i in range(len(self)):
            yield self._faces[i]

    def positions(self):
        """Every face's position (mm from the origin along the grid set), in order: a NumPy
        array when NumPy is installed, else a list."""
        values = self._faces.positions()
        try:
            import numpy
        except ImportError:
            return values
        return numpy.asarray(values, dtype=float)

    def names(self):
        """Every face's name, in position order."""
        return self._faces.names()


class GridSet(Feature):
    """A grid set. Its faces change through its edition (Document.edit); how the workbench
    draws it (bubbles, dimension chain) and whether it is hidden are set here, each one step of
    the document's undo."""

    def _info(self):
        return _gridset._grid_set_info(self._feature)

    @property
    def origin(self):
        """The origin point's feature, or None."""
        name = self._info()["origin"]
        return None if name is None else self._document.feature(name)

    @property
    def direction(self):
        """The direction's element (a feature) or, for a direction given by coordinates, its
        vector as a tuple; None without direction."""
        word = self._info()["direction"]
        if word is None:
            return None
        feature = self._document.feature(word, missing=None)
        if feature is not None:
            return feature
        return tuple(float(v) for v in word.split(","))

    @property
    def orientation(self):
        """True when positions count along the direction, False when against it."""
        return self._info()["orientation"]

    @property
    def origin_point(self):
        """The origin's coordinates (mm), or None without a usable origin and direction."""
        return self._info()["origin_point"]

    @property
    def unit_vector(self):
        """The unit vector along which positions count (the orientation applied), or None."""
        return self._info()["unit_vector"]

    @property
    def subsets(self):
        """The subsets in order, primary first, as (prefix, face count)."""
        return [tuple(s) for s in self._info()["subsets"]]

    @property
    def bubbles(self):
        """Where the faces carry their name's bubble: "both" (the default), "start", "end" or
        "none". Setting it is one step of the undo, kept with the document."""
        return self._info()["bubbles"]

    @bubbles.setter
    def bubbles(self, word):
        if not isinstance(word, str):
            raise TypeError(f"bubbles must be a text, not {type(word).__name__}")
        self._document._document_line("bubbles", self._feature, word)

    @property
    def dimensions(self):
        """Whether the workbench's view shows the grid set's dimension chain. Setting it is one
        step of the undo, kept with the document."""
        return self._info()["dimensions"]

    @dimensions.setter
    def dimensions(self, on):
        if not isinstance(on, bool):
            raise TypeError(f"dimensions must be True or False, not {type(on).__name__}")
        self._document._document_line("dimensions", self._feature, "on" if on else "off")

    def edit(self, direction=None, origin=None, spacing=None, before=None, after=None, symmetric=None,
             prefix=None, secondary=_UNSET, intervals=None, values=None, path=None, answer="go-on"):
        """Edits the grid set in one call and answers it, with the keywords of Document.regular
        and semi_regular; only what is given changes, and OK with nothing given keeps the faces.

        spacing, before, after and symmetric give it regular faces (the edition opens in the
        regular asymmetric mode: symmetric=True for the symmetric one); intervals replace them
        by a semi-regular chain; prefix and secondary apply to that mode. direction and origin
        are features (or their names). An edition offers no irregular mode: values and path
        raise ValueError. RefusedError when the command refuses to edit the grid set; a value
        the panel refuses raises ValueError, and the grid set stays as it was."""
        from ._calls import edit
        return edit(self, direction=direction, origin=origin, spacing=spacing, before=before, after=after,
                    symmetric=symmetric, prefix=prefix, secondary=secondary, intervals=intervals,
                    values=values, path=path, answer=answer)

    @property
    def labels(self):
        """The faces' labels in position order: what the tree, bubbles, references and exports
        call them (the names the command gave them, as in faces, unless labelled otherwise)."""
        return _gridset._labels(self._feature)

    @property
    def label_style(self):
        """The label style as print shows it: "spec", "letters prefix=C- descending", ..."""
        return self._info()["label_style"]

    def set_labels(self, style, start=None, prefix="", descending=False, keep_io=False, lower=False,
                   width=None, names=None):
        """Labels the faces, one step of the undo: style "spec" (the command's names), "letters"
        (A, B, ... with I and O left out unless keep_io), "numbers" (from start, default 1, zero-
        padded to width digits), "roman" or "given" (names, one per face in position order).
        Options not given take their defaults; a style that does not fit is refused (Error) and
        changes nothing."""
        if not isinstance(style, str):
            raise TypeError(f"the label style must be a text, not {type(style).__name__}")
        words = [style]
        if start is not None:
            if isinstance(start, bool) or not isinstance(start, (str, int)):
                raise TypeError(f"start must be a text or a whole number, not {type(start).__name__}")
            words += ["from", str(start)]
        if not isinstance(prefix, str):
            raise TypeError(f"prefix must be a text, not {type(prefix).__name__}")
        if prefix:
            words += ["prefix", prefix]
        for flag, word in ((descending, "descending"), (keep_io, "keep-io"), (lower, "lower")):
            if not isinstance(flag, bool):
                raise TypeError(f"{word.replace('-', '_')} must be True or False, not {type(flag).__name__}")
            if flag:
                words.append(word)
        if width is not None:
            if isinstance(width, bool) or not isinstance(width, int):
                raise TypeError(f"width must be a whole number, not {type(width).__name__}")
            words += ["width", str(width)]
        if names is not None:
            names = list(names)
            if not all(isinstance(name, str) for name in names):
                raise TypeError("given names must be texts")
            words += ["names"] + names
        self._document._document_line("labels", self._document._name_of(self), *words)

    @property
    def faces(self):
        """The faces, as a Faces sequence of (name, position mm, subset prefix)."""
        return Faces(_gridset._faces(self._feature))

    def table(self):
        """The faces as rows (label, name, subset, position mm), in position order: label is
        what the face's bubble shows (its name, unless the grid set labels its faces)."""
        names = self.faces.names()
        labels = list(self.labels) if hasattr(type(self), "labels") else names
        return [(label, name, subset, position)
                for label, (name, position, subset) in zip(labels, self.faces)]

    def to_pandas(self):
        """table() as a pandas DataFrame (columns label, name, subset, position); ImportError
        without pandas."""
        try:
            import pandas
        except ImportError:
            raise ImportError("to_pandas() needs pandas (Debian: python3-pandas); table() gives the "
                              "same rows as tuples") from None
        return pandas.DataFrame(self.table(), columns=["label", "name", "subset", "position"])

    def _repr_svg_(self):
        """The grid set's plan, as a notebook shows it: its faces, bubbles and dimensions."""
        if not self.in_document:
            return None
        self._document._activate()
        return _gridset._plan_svg([self.name], self.name)

    def __repr__(self):
        if not self.in_document:
            return f"<gridset.GridSet {self.name!r}, not in its document>"
        subsets = ", ".join(f"{prefix} {count}" for prefix, count in self.subsets)
        return f"<gridset.GridSet {self.name!r}: {_counted(len(self.faces), 'face', 'faces')} ({subsets})>"

    def text(self):
        """The printed form of the gridset program's print."""
        return _gridset._print(self._feature)

    def export_tsv(self, path):
        """Writes the faces as a value file, as gridset export-tsv does."""
        _gridset._export_tsv(self._feature, _path(path))

    def export_step(self, path, progress=None):
        """Writes the faces as STEP, as gridset export-step does. progress(done, total) is told
        how far it has come now and then; a false answer cancels it, writing nothing."""
        _gridset._export_step(self._feature, _path(path), progress)


def _wrap(document, feature):
    if feature is None:
        return None
    if feature.kind == "gridset":
        return GridSet(document, feature)
    return Feature(document, feature)
