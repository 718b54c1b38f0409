#include "app/Quorin.h"

int main(int argc, char** argv) { return RunQuorin(argc, argv); }
