# Writes a C++ source that holds the compiled help file's bytes and their
# MD5 digest. Called with INPUT (the .chm) and OUTPUT (the .cpp).
file(READ ${INPUT} hex HEX)
file(MD5 ${INPUT} digest)
string(LENGTH "${hex}" hexLength)
math(EXPR size "${hexLength} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE ${OUTPUT} "// Generated from the compiled help file; do not edit.
#include \"resources/help/help_data.h\"

namespace {
const unsigned char helpBytes[${size}] = {
${bytes}};
}  // namespace

std::string_view embeddedHelpFile()
{
    return std::string_view(reinterpret_cast<const char*>(helpBytes), sizeof helpBytes);
}

std::string_view embeddedHelpDigest()
{
    return \"${digest}\";
}
")
