# Reads a grid drawing's DXF file with ezdxf, audits it, and prints what the test compares: the
# header's units, then per layer the count of each kind of entity, then every TEXT with its
# alignment, one line each. Exit status 1 when the file cannot be read or its audit finds errors.
import sys
from collections import Counter

import ezdxf

document = ezdxf.readfile(sys.argv[1])
auditor = document.audit()
for error in auditor.errors:
    print("audit error:", error.message, file=sys.stderr)
if auditor.has_errors:
    sys.exit(1)
print("units", document.header.get("$INSUNITS"))
counts = Counter((entity.dxf.layer, entity.dxftype()) for entity in document.modelspace())
for (layer, kind), count in sorted(counts.items()):
    print("layer", layer, kind, count)
for text in document.modelspace().query("TEXT"):
    print("text", text.dxf.layer, text.dxf.halign, text.dxf.valign, text.dxf.text)
