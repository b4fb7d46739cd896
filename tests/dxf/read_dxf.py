"""Reads a DXF file with ezdxf and prints what the tests check, as JSON.

Run by /usr/bin/python3 (Debian's python3-ezdxf); any failure to read is printed as
{"error": ...} with exit status 1, so a test fails with the reader's own words.
"""
import json
import sys

try:
    import ezdxf
except ImportError as error:
    print(json.dumps({"error": "ezdxf is not importable: %s" % error}))
    sys.exit(1)

try:
    doc = ezdxf.readfile(sys.argv[1])
except Exception as error:  # the reader's complaint is the test's message
    print(json.dumps({"error": "%s: %s" % (type(error).__name__, error)}))
    sys.exit(1)

auditor = doc.audit()
entities = []
for entity in doc.modelspace():
    kind = entity.dxftype()
    item = {"type": kind, "layer": entity.dxf.layer, "colour": entity.dxf.color, "handle": entity.dxf.handle}
    if kind == "LINE":
        item["points"] = [list(entity.dxf.start), list(entity.dxf.end)]
    elif kind == "CIRCLE":
        item["points"] = [list(entity.dxf.center)]
        item["radius"] = entity.dxf.radius
    entities.append(item)

print(json.dumps({
    "version": doc.dxfversion,
    "measurement": doc.header.get("$MEASUREMENT", -1),
    "errors": [str(error.message) for error in auditor.errors],
    "layers": {layer.dxf.name: layer.dxf.color for layer in doc.layers},
    "entities": entities,
}))
