// Entry point of the desktop program.
#include "app/app.h"

int main(int argc, char** argv) { return kv::runApp(argc, argv); }
