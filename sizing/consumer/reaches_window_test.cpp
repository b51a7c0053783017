// Built only to fail: a program that links only the core finds no window header.
#include "window/twips.h"

int main() { return 0; }
