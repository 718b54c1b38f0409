#include "app/Quorin.h"

#include "app/Quorin_params.h"
#include "app/RunAnalysis.h"

int RunQuorin(int argc, const char* const* argv)
{
    ProcessParams(argc, argv);
    RunAnalysis();
    return 0;
}
