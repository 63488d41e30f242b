// Includes the header XVM_PROBE_HEADER names; built only by the layering
// tests, which expect the include to fail.
#include XVM_PROBE_HEADER
