/*
 * Encrypts and decrypts whole buffers with OpenSSL's EVP interface. Both directions follow the
 * same order: set up a context, feed the input through Update, then let the final call deal with
 * the padding. The output starts one block larger than the input and is cut to the bytes really
 * written. Encryption reports failure as an empty vector, decryption as an error.
 */
#include "framework/crypto/aes_cbc.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>

namespace Game {
namespace {

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

Context NewContext() { return Context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free); }

constexpr size_t kBlock = 16;
constexpr size_t kMostPass = INT_MAX / 2;

// Runs the cipher over `input` in passes that fit OpenSSL's int lengths.
bool Update(EVP_CIPHER_CTX* context, std::span<const uint8_t> input, std::vector<uint8_t>& output, size_t& written) {
  // A pass need not end on a block boundary: the context keeps the leftover bytes for the next
  // call. Hence `written` advances by the count OpenSSL reports, not by the input length.
  for (size_t at = 0; at < input.size(); at += kMostPass) {
    const size_t length = std::min(kMostPass, input.size() - at);
    int count = 0;
    if (!EVP_CipherUpdate(context, output.data() + written, &count, input.data() + at, static_cast<int>(length))) {
      return false;
    }
    written += static_cast<size_t>(count);
  }
  return true;
}

}  // namespace

std::vector<uint8_t> AesCbcEncrypt(const AesKey& key, const AesBlock& iv, std::span<const uint8_t> plain) {
  // Padding adds 1 to 16 bytes: 5 bytes become 16, 16 become 32, and empty text becomes one block
  // of padding.
  std::vector<uint8_t> cipher(plain.size() + kBlock);
  Context context = NewContext();
  size_t written = 0;
  int last = 0;
  // The order matters: the final call writes at `written`, which is complete only after Update has
  // run.
  if (!context || !EVP_EncryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data()) ||
      !Update(context.get(), plain, cipher, written) ||
      !EVP_EncryptFinal_ex(context.get(), cipher.data() + written, &last)) {
    // Only an exhausted process gets here; an empty result decrypts to nothing.
    return {};
  }
  cipher.resize(written + static_cast<size_t>(last));
  return cipher;
}

engine::Result<std::vector<uint8_t>> AesCbcDecrypt(const AesKey& key, const AesBlock& iv,
                                                   std::span<const uint8_t> cipher) {
  // Padding makes even an empty text one block long, so an empty cipher text cannot be valid.
  if (cipher.empty() || cipher.size() % kBlock != 0) return engine::Error{"cipher text is not whole blocks"};
  std::vector<uint8_t> plain(cipher.size() + kBlock);
  Context context = NewContext();
  if (!context || !EVP_DecryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data())) {
    return engine::Error{"cannot set up the cipher"};
  }
  size_t written = 0;
  int last = 0;
  if (!Update(context.get(), cipher, plain, written)) return engine::Error{"cannot decrypt"};
  // The last block is held back until this call, which checks its padding and strips it.
  if (!EVP_DecryptFinal_ex(context.get(), plain.data() + written, &last)) {
    return engine::Error{"bad padding: wrong key or damaged text"};
  }
  plain.resize(written + static_cast<size_t>(last));
  return plain;
}

AesBlock RandomBlock() {
  AesBlock block{};
  if (RAND_bytes(block.data(), static_cast<int>(block.size())) != 1) {
    // The system source failed; fall back to OpenSSL's own generator, which is still unpredictable.
    RAND_priv_bytes(block.data(), static_cast<int>(block.size()));
  }
  return block;
}

}  // namespace Game
