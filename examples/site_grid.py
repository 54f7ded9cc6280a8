#!/usr/bin/env python3
"""A building site's grid from Python: column lines along x, bays along y, levels up z.

    PYTHONPATH=build/release/python python3 examples/site_grid.py

Each grid set is made through the grid set command, as a user would make it in the workbench;
the script then prints a table of every face.
"""
import os
import sys
import tempfile

import gridset

# Keep the user's own defaults store as it is: the command remembers the last spacing and counts.
gridset.configure(defaults=os.path.join(tempfile.mkdtemp(prefix="site-grid-"), "defaults.json"))

doc = gridset.Document()
corner = doc.point("Corner", 0, 0, 0)
along_x = doc.line("AxisX", 0, 0, 0, 1, 0, 0)
along_y = doc.line("AxisY", 0, 0, 0, 0, 1, 0)
ground = doc.plane("Ground", 0, 0, 0, 0, 0, 1)

# Columns: every 7.5 m, four after the corner, none before (regular asymmetric).
cmd = doc.create_grid_set()
cmd.pick(along_x)
cmd.pick(corner)
cmd.mode(1)
cmd.set("_FrmCartRegPriSub/SpnSpacing", "7.5m")
cmd.set("_FrmCartRegNbFaces/SpnNbFacesBfrOrg", 0)
cmd.set("_FrmCartRegNbFaces/SpnNbFacesAftOrg", 4)
cmd.type("_FrmCartRegPriSub/EdtPrimNaming", "Col")
doc.rename(cmd.ok(), "Columns")

# Bays: two of 6 m, then two of 9 m (semi-regular interval chain).
cmd = doc.create_grid_set()
cmd.pick(along_y)
cmd.pick(corner)
cmd.mode(2)
for end, spacing in ((2, "6m"), (4, "9m")):
    cmd.set("_FrmCartSemiReg/EdtEnd", end)
    cmd.set("_FrmCartSemiReg/SpnSpacing", spacing)
    cmd.click("_FrmCartSemiReg/FrmBtn/BtnAdd")
cmd.type("_FrmCartSemiReg/EdtPrefix", "Bay")
doc.rename(cmd.ok(), "Bays")

# Levels: one basement, three floors of 3.6 m, with every second level a main one.
cmd = doc.create_grid_set()
cmd.pick(ground)
cmd.mode(1)
cmd.set("_FrmCartRegPriSub/SpnSpacing", 3600)
cmd.set("_FrmCartRegNbFaces/SpnNbFacesBfrOrg", 1)
cmd.set("_FrmCartRegNbFaces/SpnNbFacesAftOrg", 3)
cmd.type("_FrmCartRegPriSub/EdtPrimNaming", "Lvl")
doc.rename(cmd.ok(), "Levels")

print(f"{'grid set':<10} {'face':<8} {'subset':<6} {'position (mm)':>14}")
for grid_set in doc.grid_sets:
    for name, position, subset in grid_set.faces:
        print(f"{grid_set.name:<10} {name:<8} {subset:<6} {position:>14.1f}")

if len(sys.argv) > 1:
    doc.save(sys.argv[1])
    print(f"saved {sys.argv[1]}")
