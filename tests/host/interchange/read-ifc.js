// Reads an IFC file with web-ifc and prints what the export tests compare, as one JSON object:
//   node read-ifc.js WEB_IFC_FOLDER FILE
// Whatever the library says on the console while it reads goes into "messages" instead, so that
// the tests can ask for none.
'use strict';
const path = require('path');
const fs = require('fs');

const [folder, file] = process.argv.slice(2);
const messages = [];
for (const kind of ['log', 'info', 'warn', 'error', 'debug']) {
  console[kind] = (...words) => messages.push(kind + ': ' + words.map(String).join(' '));
}

function value(attribute) {
  if (attribute === null || attribute === undefined) return null;
  if (typeof attribute === 'object' && 'value' in attribute) return attribute.value;
  return attribute;
}

async function main() {
  const WebIFC = require(path.join(folder, 'web-ifc-api-node.js'));
  const api = new WebIFC.IfcAPI();
  api.SetWasmPath(folder + path.sep, true);
  await api.Init(undefined, true);
  api.SetLogLevel(WebIFC.LogLevel.LOG_LEVEL_WARN);
  const model = api.OpenModel(new Uint8Array(fs.readFileSync(file)));
  const lines = (type) => {
    const ids = api.GetLineIDsWithType(model, type);
    const out = [];
    for (let k = 0; k < ids.size(); ++k) out.push(api.GetLine(model, ids.get(k), true));
    return out;
  };
  const result = {schema: api.GetModelSchema(model), messages, units: [], storeys: [], grids: [], globalIds: []};
  for (const assignment of lines(WebIFC.IFCUNITASSIGNMENT)) {
    for (const unit of assignment.Units) {
      result.units.push({
        type: value(unit.UnitType), prefix: value(unit.Prefix), name: value(unit.Name),
      });
    }
  }
  for (const storey of lines(WebIFC.IFCBUILDINGSTOREY))
    result.storeys.push({name: value(storey.Name), elevation: value(storey.Elevation)});
  const axis = (a) => ({
    tag: value(a.AxisTag), sameSense: value(a.SameSense),
    points: a.AxisCurve.Points.map((p) => p.Coordinates.map(value)),
  });
  for (const grid of lines(WebIFC.IFCGRID)) {
    result.grids.push({
      name: value(grid.Name),
      u: (grid.UAxes || []).map(axis), v: (grid.VAxes || []).map(axis), w: (grid.WAxes || []).map(axis),
    });
  }
  for (const type of [WebIFC.IFCPROJECT, WebIFC.IFCSITE, WebIFC.IFCBUILDING, WebIFC.IFCBUILDINGSTOREY, WebIFC.IFCGRID,
                      WebIFC.IFCRELAGGREGATES, WebIFC.IFCRELCONTAINEDINSPATIALSTRUCTURE, WebIFC.IFCPROPERTYSET,
                      WebIFC.IFCRELDEFINESBYPROPERTIES])
    for (const object of lines(type)) result.globalIds.push(value(object.GlobalId));
  result.containedGrids = lines(WebIFC.IFCRELCONTAINEDINSPATIALSTRUCTURE)
      .map((r) => ({storey: value(r.RelatingStructure.Name), count: r.RelatedElements.length}));
  api.CloseModel(model);
  process.stdout.write(JSON.stringify(result) + '\n');
}

main().catch((error) => {
  process.stdout.write(JSON.stringify({failure: String(error && error.stack || error), messages}) + '\n');
  process.exitCode = 1;
});
