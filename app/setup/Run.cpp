/*
 * Builds a run whose parameter chain is bound to its parameters.
 */
#include "app/setup/Run.h"

#include "app/setup/ParameterTable.h"

Run::Run() { RegisterRunParameters(ParameterChain, Parameters); }
