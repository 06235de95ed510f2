"""Reading and comparing the objects the tests make: ELF of class 32 and 64
(elf.py) and COFF of i386 and amd64 (coff.py), read from their bytes; the
relocation types of each machine (relocation_types.py); the view of an object
that the gas-against-NASM comparison holds (view.py) and its difference lines
(differences.py); and the format of the lists of expected differences
(expected.py)."""
