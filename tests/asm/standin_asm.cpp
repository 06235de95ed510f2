// Placeholder stand-in assembler: writes nothing.
int main() { return 0; }
