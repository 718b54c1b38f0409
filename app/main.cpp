/*
 * Hands the command line to RunQuorin and returns its exit status.
 */
#include "app/run/RunQuorin.h"

int main(int argc, char** argv) { return RunQuorin(argc, argv); }
