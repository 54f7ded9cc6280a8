// Visibility of the host SDK. Every class and function that the host library implements is
// declared with VORHostAPI, so that a plug-in built with hidden visibility still links to it.
#pragma once

#define VORHostAPI __attribute__((visibility("default")))
#define VORPluginExport extern "C" __attribute__((visibility("default")))
