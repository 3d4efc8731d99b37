# Read by cpack before it builds the package.
# CPack picks the programs to hand to dpkg-shlibdeps out of what `file` prints in the C locale,
# where `file` escapes the bytes of 加密 and 解密 so the names no longer exist; --raw keeps
# them as they are.
find_program(KESTROM_FILE_PROGRAM file REQUIRED)
set(FILE_EXECUTABLE "${KESTROM_FILE_PROGRAM};--raw")
