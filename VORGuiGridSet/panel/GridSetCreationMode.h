// GridSetCreationMode: the five ways of laying out a grid set, numbered as the lines of the
// panel's creation-mode combo. The panel and the command exchange them as ints.
#pragma once

enum GridSetCreationMode : int {
  RegularSymmetric = 0,
  RegularAsymmetric = 1,
  SemiRegular = 2,
  IrregularSymmetric = 3,
  IrregularAsymmetric = 4,
};
