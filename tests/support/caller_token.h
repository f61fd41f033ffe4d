#pragma once
// The token a caller of the engine hands over with "/K": "<unix seconds>.
// <nonce>.<HMAC-SHA256 of the first two parts, lower-case hex>", keyed with
// the secret in the settings folder's "vbx_engine.key" as the caller reads
// it (its line end dropped). Made here as the caller's side makes it, not
// by the engine that checks it.
#include "core/environment/user_folders.h"

#include <sodium.h>

#include <fstream>
#include <iterator>
#include <string>

namespace vx::testing {

inline std::string hmac_sha256_hex(const std::string& key, const std::string& data)
{
    if (sodium_init() < 0) return {};
    unsigned char md[crypto_auth_hmacsha256_BYTES];
    crypto_auth_hmacsha256_state state;
    crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(key.data()), key.size());
    crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(data.data()), data.size());
    crypto_auth_hmacsha256_final(&state, md);
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : md) {
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}

inline std::string caller_token(long long unixSeconds, const std::string& nonce)
{
    std::ifstream in(vx::settings_folder_file("vbx_engine.key"), std::ios::binary);
    std::string secret((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    while (!secret.empty() && (secret.back() == '\n' || secret.back() == '\r')) secret.pop_back();
    const std::string data = std::to_string(unixSeconds) + "." + nonce;
    return data + "." + hmac_sha256_hex(secret, data);
}

} // namespace vx::testing
