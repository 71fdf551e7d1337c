// PATHCALC: ground-wave propagation between two short vertical antennas.
#include <cstdio>

int main() {
    std::puts("pathcalc: the interactive calculator is not complete yet.");
    return 0;
}
