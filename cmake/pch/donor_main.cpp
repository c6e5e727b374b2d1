// The donor of one precompiled header set of the programs (cmake/KawPrecompiledHeaders.cmake):
// it compiles the set once for every program of its kind and is itself never run.
int main() { return 0; }
