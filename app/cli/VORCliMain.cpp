// gridset: the command line of the grid set host.
#include "VORCliProgram.h"
#include "VORCliSubcommands.h"

int main(int argc, char** argv) {
  VORCliProgram program;
  VORCliRegisterAll(program.App(), program.Run());
  return program.Main(argc, argv);
}
