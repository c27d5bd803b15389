// Handlers of the hyperbolic functions and their inverses: plain complex functions that report
// their error code when the result has a not-a-number part.
#include "engine/complex.h"
#include "engine/scalar.h"

// Each handler passes its complex function and its own error code to ApplyComplexFunction. That
// pops one operand and applies the function. If the result's real or imaginary part is not a
// number, it sets g_ErrorCode to that code and pushes nothing; otherwise it pushes the result.
void HandleSinh(COMPLEX_STRUCT* s, int* n, int base) { ApplyComplexFunction(s, n, base, ComplexSinh, -23); }
void HandleCosh(COMPLEX_STRUCT* s, int* n, int base) { ApplyComplexFunction(s, n, base, ComplexCosh, -24); }
void HandleTanh(COMPLEX_STRUCT* s, int* n, int base) { ApplyComplexFunction(s, n, base, ComplexTanh, -25); }
// The "ctanh" token of the operator table selects this handler, which applies ComplexCoth.
void HandleCtanh(COMPLEX_STRUCT* s, int* n, int base) { ApplyComplexFunction(s, n, base, ComplexCoth, -26); }
void HandleSech(COMPLEX_STRUCT* s, int* n, int base) { ApplyComplexFunction(s, n, base, ComplexSech, -29); }
void HandleCsch(COMPLEX_STRUCT* s, int* n, int base) { ApplyComplexFunction(s, n, base, ComplexCsch, -30); }
// The inverse functions take the same path as the direct ones; only the function and the error
// code differ.
void HandleAsinh(COMPLEX_STRUCT* s, int* n, int base) { ApplyComplexFunction(s, n, base, ComplexAsinh, -13); }
void HandleAcosh(COMPLEX_STRUCT* s, int* n, int base) { ApplyComplexFunction(s, n, base, ComplexAcosh, -14); }
void HandleAtanh(COMPLEX_STRUCT* s, int* n, int base) { ApplyComplexFunction(s, n, base, ComplexAtanh, -15); }
void HandleAcoth(COMPLEX_STRUCT* s, int* n, int base) { ApplyComplexFunction(s, n, base, ComplexAcoth, -16); }
void HandleAsech(COMPLEX_STRUCT* s, int* n, int base) { ApplyComplexFunction(s, n, base, ComplexAsech, -33); }
void HandleAcsch(COMPLEX_STRUCT* s, int* n, int base) { ApplyComplexFunction(s, n, base, ComplexAcsch, -34); }
