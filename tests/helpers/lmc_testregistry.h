#pragma once

// The tests of a test program of several files, each registered under its name.
using LMCTestEntry = int (*)(int argc, char **argv);
bool lmcRegisterTest(const char *name, LMCTestEntry entry);
