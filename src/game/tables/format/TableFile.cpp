/*
 * Joins the payload format to its encryption: reading decrypts and then parses, writing serialises
 * and then encrypts, both with a key hashed from the password.
 */
#include "game/tables/format/TableFile.h"

#include "game/tables/format/CryptoAES.h"

namespace velmora::TableFile {
namespace {

std::string Decrypt(std::string_view bytes, const TableSchema& schema, std::string_view password) try {
    return CryptoAES::Decrypt(bytes, EncryptUtil::GetMD5Hash(password));
} catch (const std::exception& error) {
    throw TableError(schema.name, error.what());
}

} // namespace

std::string PathOf(const TableSchema& schema) {
    return "DataTableBinary/" + schema.name;
}

std::vector<CellRow> Read(std::string_view bytes, const TableSchema& schema, std::string_view password) {
    // The decrypted string is a temporary that lives until `ReadPayload` has returned, which is
    // long enough because the cells own their texts.
    return ReadPayload(Decrypt(bytes, schema, password), schema);
}

std::string Write(const std::vector<CellRow>& rows, const TableSchema& schema, std::string_view password) {
    return CryptoAES::Encrypt(WritePayload(rows, schema), EncryptUtil::GetMD5Hash(password));
}

} // namespace velmora::TableFile
