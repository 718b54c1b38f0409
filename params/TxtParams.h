#pragma once
// The text parameter engine: named, typed settings bound to program
// variables, read from a parameter file and listed back.

#include "params/TxtParam.h"
#include "params/TxtParamChain.h"
#include "params/TxtParamDict.h"
#include "params/TxtParamExcept.h"
