// The bindings of the _gridset extension, one function a subject; VORPyModule.cpp calls them.
#pragma once

#include <pybind11/pybind11.h>

// Documents and their features: making, finding, the tree's reading, grid sets' faces.
void VORPyBindDocuments(pybind11::module_& module);
// The running command: its state, its panel's widgets, message boxes.
void VORPyBindCommand(pybind11::module_& module);
// Value files, STEP and IFC.
void VORPyBindExports(pybind11::module_& module);
// Grid text: spacing texts, grid references, nearest faces.
void VORPyBindGridText(pybind11::module_& module);
// What a notebook shows: the plan of grid sets.
void VORPyBindNotebook(pybind11::module_& module);
