#include "app/Quorin.h"

#include "util/ConsoleUtils.h"

#include <string>

int RunQuorin(int argc, const char* const* argv)
{
    std::string parameterFileName;
    ObtainParameterFileName(argc, argv, parameterFileName, "Quorin_params.txt");
    return 0;
}
