#!/usr/bin/env python3
"""The model's memory per face: the growth of the resident memory when the Python module opens a
document of one grid set of N faces, named as the command names them (the document is written
first, by this script, in the document format).

    python-model-memory.py MODULE_DIR FILE N   ->  prints the bytes per face
"""
import json
import sys


def write_document(path, count):
    before = count // 2
    positions = [(k - before) * 600.0 for k in range(count)]
    names = ["Grid.-%d" % (before - k) if k < before else "Grid.%d" % (k - before) for k in range(count)]
    document = {
        "format": "gridset-document", "version": 2,
        "features": [
            {"kind": "point", "name": "O", "point": [0, 0, 0]},
            {"kind": "line", "name": "X", "point": [0, 0, 0], "vector": [1, 0, 0]},
            {"kind": "gridset", "name": "Frames", "origin": "O", "orientation": True,
             "direction": {"name": "Direction.1", "element": "X"}, "subsets": ["Grid"],
             "faces": {"positions": positions, "subsets": [0] * count, "names": names}},
        ],
    }
    with open(path, "w", encoding="utf-8") as out:
        json.dump(document, out, separators=(",", ":"))


def resident_kb():
    with open("/proc/self/status", encoding="ascii") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def main():
    module_dir, path, count = sys.argv[1], sys.argv[2], int(sys.argv[3])
    write_document(path, count)
    sys.path.insert(0, module_dir)
    import gridset  # noqa: E402 - from the build being measured

    gridset.Document()  # the host and the plug-in loaded before the measure
    before = resident_kb()
    document = gridset.open(path)
    after = resident_kb()
    assert len(document.feature("Frames").faces) == count
    print("%.0f" % ((after - before) * 1024.0 / count))


if __name__ == "__main__":
    main()
