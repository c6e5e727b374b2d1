// The donor of one precompiled header set of the libraries (cmake/KawPrecompiledHeaders.cmake):
// it compiles the set once for every library of its kind.
