// The count of evaluations the numerical functions of one line make together.
#include "engine/numeric_work.h"

#include "engine/engine.h"

namespace {

long g_Limit = NUMERIC_EVALUATION_LIMIT;
int g_ScopeDepth = 0;
long g_EvaluationsLeft = 0;
bool g_Exhausted = false;

}  // namespace

NumericWorkScope::NumericWorkScope() {
  if (g_ScopeDepth++ == 0) {
    g_EvaluationsLeft = g_Limit;
    g_Exhausted = false;
  }
}

NumericWorkScope::~NumericWorkScope() { --g_ScopeDepth; }

bool SpendNumericEvaluations(long evaluations) {
  if (g_ScopeDepth == 0) return true;
  // A count that is not a sound number of evaluations spends the line's work at once: the count
  // left only ever goes down, and never below 0.
  if (g_Exhausted || evaluations < 0 || evaluations > g_EvaluationsLeft) {
    g_Exhausted = true;
    if (g_ErrorCode == 0) g_ErrorCode = NUMERIC_WORK_ERROR;
    return false;
  }
  g_EvaluationsLeft -= evaluations;
  return true;
}

void SetNumericEvaluationLimit(long limit) { g_Limit = limit; }

bool NumericWorkExhausted() { return g_ScopeDepth > 0 && g_Exhausted; }
