// The host's list of texts, indexed from 1 (names of faces, fields of a record, parameters of a
// message).
#pragma once

#include "VORList.h"
#include "VORUnicodeString.h"

using VORListValVORUnicodeString = VORList<VORUnicodeString>;
