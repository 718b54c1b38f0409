#include "app/Quorin.h"

#include "app/Quorin_params.h"

int RunQuorin(int argc, const char* const* argv)
{
    ProcessParams(argc, argv);
    return 0;
}
