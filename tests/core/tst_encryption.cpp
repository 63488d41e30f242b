/*
 * Checks the key store, the encrypted blobs and the certificate fingerprints against an
 * independent reference, either OpenSSL's EVP interface or the openssl command line tool. Keys are
 * registered once in initTestCase, and the tests then encrypt and decrypt through the handles it
 * keeps. A blob is a 4-byte little-endian header, a 16-byte IV and AES-256-CBC ciphertext, so the
 * tests cut it at offsets 4 and 20. The random generator and the random source are shared by the
 * process; tests that replace them restore them before their first check, because a failing check
 * returns at once.
 */
#include "core/cryptorandom.h"
#include "core/encryption.h"
#include "core/globalconst.h"
#include "core/opensslrsa.h"

#include "testdata.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <atomic>
#include <sstream>
#include <thread>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

using Bytes = TMyEncryption::Bytes;

namespace {

// Copies the bytes into the vector type of the Qt-free interface; fromBytes is the way back.
// Neither result shares memory with its argument.
Bytes toBytes(const QByteArray& a)
{
    return Bytes(a.begin(), a.end());
}

QByteArray fromBytes(const Bytes& b)
{
    return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
}

// Makes repeatable test bytes from a size and a seed: pattern(32, 1) starts with 7 and 38. Other
// seeds shift the values, which gives distinct keys, IVs and texts.
QByteArray pattern(int size, int seed)
{
    QByteArray out(size, Qt::Uninitialized);
    // The product i * 31 repeats every 256 bytes when cut to one byte; adding i >> 8 keeps the
    // following stretches from being identical.
    for (int i = 0; i < size; ++i)
        out[i] = char((i * 31 + seed * 7 + (i >> 8)) & 0xFF);
    return out;
}

// AES-256-CBC with PKCS#7 padding through OpenSSL's EVP interface in one
// call: the reference the service is checked against.
bool evpCipher(bool encrypt, const QByteArray& key, const QByteArray& iv, const QByteArray& in, QByteArray& out)
{
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // Padding adds 1 to 16 bytes, so one extra block is enough room for encryption, and decryption
    // needs no more.
    out = QByteArray(in.size() + 16, Qt::Uninitialized);
    int len1 = 0;
    int len2 = 0;
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.constData());
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    // The steps depend on each other and stop at the first failure. The final call writes behind
    // the len1 bytes already there; when decrypting, it is also the one that fails on bad padding.
    const bool ok = EVP_CipherInit_ex(ctx, EVP_aes_256_cbc(), nullptr, k, v, encrypt ? 1 : 0) == 1
        && EVP_CipherUpdate(ctx, o, &len1, reinterpret_cast<const unsigned char*>(in.constData()), int(in.size())) == 1
        && EVP_CipherFinal_ex(ctx, o + len1, &len2) == 1;
    EVP_CIPHER_CTX_free(ctx);
    // Some tests require OpenSSL's error queue to be empty after a service call. Errors of the
    // reference must not stay there and be counted against the service.
    ERR_clear_error();
    // The array was made larger than needed; it is cut to the bytes written, or emptied on
    // failure.
    out.resize(ok ? len1 + len2 : 0);
    return ok;
}

// A blob as the service lays it out, made with the reference cipher.
QByteArray evpBlob(qint32 header, const QByteArray& key, const QByteArray& iv, const QByteArray& plain)
{
    // An empty text gets no padding block, as in the service, so its blob is the 20 bytes of
    // header and IV. An empty result means that the reference cipher failed.
    QByteArray cipher;
    if (!plain.isEmpty() && !evpCipher(true, key, iv, plain, cipher))
        return {};
    QByteArray blob(4, Qt::Uninitialized);
    // The low byte comes first: 70910 is 0x000114FE and is stored as FE 14 01 00.
    qToLittleEndian<qint32>(header, blob.data());
    return blob + iv + cipher;
}

// Mersenne Twister output function, for steering the handle generator.
uint32_t temper(uint32_t y)
{
    // Zero stays zero through all four steps, so a zero word in the state gives the output 0. For
    // 1 the result is 0x400091.
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    return y;
}

bool failingSource(uint8_t*, size_t)
{
    return false;
}

// Runs the openssl tool; false (with its messages printed) when it fails.
bool runOpenssl(const QStringList& args, const QString& workDir, QByteArray* output = nullptr)
{
    QProcess p;
    // File names in the arguments are relative and resolve against this directory.
    p.setWorkingDirectory(workDir);
    p.start(QStringLiteral("openssl"), args);
    // A tool that is not installed fails at waitForStarted, and one that hangs fails after 60
    // seconds. A crash is tested apart from the exit code, which has no meaning then.
    const bool ok = p.waitForStarted() && p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit
        && p.exitCode() == 0;
    if (!ok)
        qWarning("openssl %s: %s", qPrintable(args.join(' ')), p.readAllStandardError().constData());
    if (output)
        *output = p.readAllStandardOutput();
    return ok;
}

// Two independent self-signed certificates made by the openssl tool, with
// the fingerprints the tool reports for them.
struct TestCertificates
{
    // The directory and its files are deleted with this object, so the certificates are read into
    // memory below.
    QTemporaryDir dir;
    QByteArray pem[2];
    std::string fingerprint[2];
    bool ok = false;

    TestCertificates()
    {
        ok = dir.isValid();
        // The loop ends at the first failure, and ok then stays false; users of this type must
        // test it before they read the arrays.
        for (int i = 0; ok && i < 2; ++i) {
            const QString name = QStringLiteral("cert%1.pem").arg(i);
            const QString keyName = QStringLiteral("key%1.pem").arg(i);
            QByteArray out;
            // The key is written without a pass phrase, as -nodes asks, so the tool has nothing to
            // prompt for. The second command runs only if the first one succeeded.
            ok = runOpenssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=test", "-days", "1",
                             "-keyout", keyName, "-out", name},
                            dir.path())
                && runOpenssl({"x509", "-noout", "-fingerprint", "-sha1", "-in", name}, dir.path(), &out);
            out = out.trimmed();
            // "SHA1 Fingerprint=AB:CD:..."
            const qsizetype eq = out.indexOf('=');
            ok = ok && eq > 0;
            // The colons go, so that 20 bytes become 40 hexadecimal digits in the form the service
            // returns. Without an equals sign eq is -1 and the whole text is taken, but ok is
            // already false.
            fingerprint[i] = out.mid(eq + 1).replace(":", "").toStdString();
            QFile f(dir.filePath(name));
            ok = ok && f.open(QIODevice::ReadOnly);
            pem[i] = f.readAll();
        }
    }
};

} // namespace

class TestEncryption : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void keyStore();
    void handlesSkipZeroAndTakenValues();
    void simpleEncryptionKey();
    void blobReadByReference_data();
    void blobReadByReference();
    void referenceBlobDecrypts_data();
    void referenceBlobDecrypts();
    void freshIvPerBlob();
    void refusedEncryption_data();
    void refusedEncryption();
    void refusedDecryption_data();
    void refusedDecryption();
    void randomSourceFailure();
    void vectorForms();
    void rawAes();
    void utf16Text();
    void concurrentUse();

    void fingerprintMatchesOpensslTool();
    void fingerprintOfNonCertificate_data();
    void fingerprintOfNonCertificate();
    void dataToHex();

private:
    // The keys behind fHandle and fOtherHandle, kept here so that the reference cipher can use
    // them directly.
    QByteArray fKey;
    QByteArray fOtherKey;
    uint32_t fHandle = 0;
    uint32_t fOtherHandle = 0;
    // Belongs to a key of 16 bytes, which the store accepts but the cipher refuses.
    uint32_t fShortKeyHandle = 0;
    // Stays set after its key was removed, to try a handle that was once valid.
    uint32_t fRemovedHandle = 0;
};

// Runs once before all tests. The first three keys stay registered until cleanupTestCase, and the
// different seeds make all four keys distinct.
void TestEncryption::initTestCase()
{
    fKey = pattern(32, 1);
    fOtherKey = pattern(32, 2);
    fHandle = TMyEncryption::addOpenSSLKey(toBytes(fKey));
    fOtherHandle = TMyEncryption::addOpenSSLKey(toBytes(fOtherKey));
    // Registering does not check the length; a wrong size shows up when the key is used.
    fShortKeyHandle = TMyEncryption::addOpenSSLKey(toBytes(pattern(16, 3)));
    fRemovedHandle = TMyEncryption::addOpenSSLKey(toBytes(pattern(32, 4)));
    QVERIFY(TMyEncryption::removeOpenSSLKey(fRemovedHandle));
}

// Runs once after the last test. The results are not checked, since a handle may still be 0 if the
// setup stopped early.
void TestEncryption::cleanupTestCase()
{
    TMyEncryption::removeOpenSSLKey(fHandle);
    TMyEncryption::removeOpenSSLKey(fOtherHandle);
    TMyEncryption::removeOpenSSLKey(fShortKeyHandle);
}

void TestEncryption::keyStore()
{
    const Bytes key = toBytes(pattern(32, 9));
    const uint32_t h = TMyEncryption::addOpenSSLKey(key);
    // Zero is kept free to mean that there is no key.
    QVERIFY(h != 0);
    // The store keeps its own copy.
    Bytes copy;
    QVERIFY(TMyEncryption::getOpenSSLKey(h, copy));
    QCOMPARE(copy, key);

    // A second registration of the same bytes is a separate entry.
    const uint32_t h2 = TMyEncryption::addOpenSSLKey(key);
    // Equal bytes are not merged. Each registration needs its own removal, and removing one leaves
    // the other usable, as the calls below show.
    QVERIFY(h2 != h && h2 != 0);

    QVERIFY(TMyEncryption::removeOpenSSLKey(h));
    // The second removal reports that nothing was there.
    QVERIFY(!TMyEncryption::removeOpenSSLKey(h));
    Bytes untouched{1, 2, 3};
    QVERIFY(!TMyEncryption::getOpenSSLKey(h, untouched));
    // A failed lookup leaves the caller's vector as it was, so the return value has to be checked.
    QCOMPARE(untouched, (Bytes{1, 2, 3}));
    QVERIFY(TMyEncryption::getOpenSSLKey(h2, copy));
    QVERIFY(TMyEncryption::removeOpenSSLKey(h2));
    QVERIFY(!TMyEncryption::removeOpenSSLKey(0));

    // Any length is stored, even none.
    const uint32_t hEmpty = TMyEncryption::addOpenSSLKey({});
    QVERIFY(TMyEncryption::getOpenSSLKey(hEmpty, copy));
    QVERIFY(copy.empty());
    QVERIFY(TMyEncryption::removeOpenSSLKey(hEmpty));
}

void TestEncryption::handlesSkipZeroAndTakenValues()
{
    // Load a generator state whose next outputs are 0, t1, t1, t2: the first
    // handle must skip 0, the second must skip the handle already taken.
    // The state is given as the last 624 words; the next output is
    // temper(word[397]) when words 0..4 are zero.
    TRandomGenerator::rngMutex.lock();
    // The full state is kept as text and read back later, so the generator goes on as if the test
    // had not drawn from it.
    std::stringstream saved;
    saved << TRandomGenerator::rng;
    std::stringstream crafted;
    const uint32_t words[4] = {0, 1, 1, 2};
    // Words 397 to 400 carry the wanted values and all others are zero. A new word is word[i +
    // 397] combined with bits of words i and i + 1, so with zeros there the four values pass
    // through unchanged.
    for (int i = 0; i < 624; ++i)
        crafted << (i >= 397 && i < 401 ? words[i - 397] : 0u) << ' ';
    // With libstdc++ the last number is the read position. At 624 the stored words are used up, so
    // the next draw computes fresh ones from them.
    crafted << 624;
    crafted >> TRandomGenerator::rng;
    TRandomGenerator::rngMutex.unlock();

    // The lock is already released here. Draws of 0 and temper(1) make the first handle temper(1);
    // the second call draws temper(1) again, finds it taken and goes on to temper(2).
    const uint32_t first = TMyEncryption::addOpenSSLKey(toBytes(fKey));
    const uint32_t second = TMyEncryption::addOpenSSLKey(toBytes(fKey));

    TRandomGenerator::rngMutex.lock();
    saved >> TRandomGenerator::rng;
    TRandomGenerator::rngMutex.unlock();

    QCOMPARE(first, temper(1));
    QCOMPARE(second, temper(2));
    QVERIFY(TMyEncryption::removeOpenSSLKey(first));
    QVERIFY(TMyEncryption::removeOpenSSLKey(second));
}

void TestEncryption::simpleEncryptionKey()
{
    // Holds only while nothing in this process has set up the simple key before this test.
    QCOMPARE(TMyEncryption::simpleEncKeyHandle(), 0u);
    TMyEncryption::initSimpleEncryption(GlobalConst::SimpleCryptKey);
    const uint32_t h = TMyEncryption::simpleEncKeyHandle();
    QVERIFY(h != 0);
    Bytes stored;
    QVERIFY(TMyEncryption::getOpenSSLKey(h, stored));
    QCOMPARE(stored, GlobalConst::SimpleCryptKey);

    QByteArray blob;
    // The handle works like any other one: the text goes through the general encryption and back.
    QVERIFY(TMyEncryptionQt::encryptStrUtf16(h, QStringLiteral("secret"), blob));
    QString text;
    QVERIFY(TMyEncryptionQt::decryptStrUtf16(h, blob, text));
    QCOMPARE(text, QStringLiteral("secret"));
}

void TestEncryption::blobReadByReference_data()
{
    // The blob size is 20 plus the text padded to the next full block, with a whole block added
    // when it already ends on one: 15 gives 20 + 16 = 36, but 16 gives 20 + 32 = 52. Empty input
    // has no ciphertext at all and stays at 20.
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("blobSize");
    QTest::newRow("empty") << 0 << 20;
    QTest::newRow("1") << 1 << 36;
    QTest::newRow("15") << 15 << 36;
    QTest::newRow("16") << 16 << 52;
    QTest::newRow("17") << 17 << 52;
    QTest::newRow("one step") << 1024 << 20 + 1040;
    // 3000 bytes fill 187 blocks and half of another, so the ciphertext has 188 * 16 = 3008 bytes.
    QTest::newRow("steps and a tail") << 3000 << 20 + 3008;
    QTest::newRow("1 MiB") << (1 << 20) << 20 + (1 << 20) + 16;
}

void TestEncryption::blobReadByReference()
{
    QFETCH(int, size);
    QFETCH(int, blobSize);
    const QByteArray plain = pattern(size, size);
    QByteArray data = plain;
    QVERIFY(TMyEncryptionQt::encryptData(fHandle, data));
    QCOMPARE(data.size(), blobSize);
    // This is 70910 in little-endian order, the header that encryptData writes when the caller
    // gives none.
    QCOMPARE(data.left(4), xvmtest::hex("FE 14 01 00"));
    if (size == 0) {
        // Header and IV only; such a blob never decrypts.
        QByteArray blob = data;
        QVERIFY(!TMyEncryptionQt::decryptData(fHandle, blob));
        QCOMPARE(blob, data);
        return;
    }
    QByteArray decrypted;
    // The service's blob is read by the reference first. A round trip through the service alone
    // would not notice an error made the same way in both directions.
    QVERIFY(evpCipher(false, fKey, data.mid(4, 16), data.mid(20), decrypted));
    QCOMPARE(decrypted, plain);
    QVERIFY(TMyEncryptionQt::decryptData(fHandle, data));
    QCOMPARE(data, plain);
}

void TestEncryption::referenceBlobDecrypts_data()
{
    QTest::addColumn<int>("size");
    // Decryption accepts any header value and does not compare it: the usual one, zero and a
    // negative one all pass.
    QTest::addColumn<qint32>("header");
    QTest::newRow("1, usual header") << 1 << qint32(70910);
    QTest::newRow("16, header 0") << 16 << qint32(0);
    QTest::newRow("2049, negative header") << 2049 << qint32(-5);
    QTest::newRow("64 KiB") << 65536 << qint32(70910);
}

void TestEncryption::referenceBlobDecrypts()
{
    QFETCH(int, size);
    QFETCH(qint32, header);
    const QByteArray plain = pattern(size, 5);
    QByteArray data = evpBlob(header, fKey, pattern(16, 6), plain);
    // Guards against a failure of the reference cipher, which would otherwise look like a fault of
    // the service.
    QVERIFY(!data.isEmpty());
    QVERIFY(TMyEncryptionQt::decryptData(fHandle, data));
    QCOMPARE(data, plain);
}

void TestEncryption::freshIvPerBlob()
{
    const QByteArray plain = pattern(40, 7);
    QByteArray a = plain;
    QByteArray b = plain;
    QVERIFY(TMyEncryptionQt::encryptData(fHandle, a));
    QVERIFY(TMyEncryptionQt::encryptData(fHandle, b));
    QCOMPARE(a.left(4), b.left(4));
    // Each call draws its own IV. In CBC mode that changes every following block, so equal texts
    // give different ciphertexts under the same key.
    QVERIFY(a.mid(4, 16) != b.mid(4, 16));
    QVERIFY(a.mid(20) != b.mid(20));
    QVERIFY(TMyEncryptionQt::decryptData(fHandle, a));
    QVERIFY(TMyEncryptionQt::decryptData(fHandle, b));
    QCOMPARE(a, plain);
    QCOMPARE(b, plain);
}

void TestEncryption::refusedEncryption_data()
{
    // The number is an index into the handle array of the test below, so rows and array must keep
    // the same order.
    QTest::addColumn<int>("which");
    QTest::newRow("handle 0") << 0;
    QTest::newRow("removed handle") << 1;
    QTest::newRow("16-byte key") << 2;
    QTest::newRow("never issued") << 3;
}

void TestEncryption::refusedEncryption()
{
    QFETCH(int, which);
    const uint32_t handles[] = {0, fRemovedHandle, fShortKeyHandle, fHandle ^ fOtherHandle ^ 0x5a5a5a5au};
    const uint32_t h = handles[which];
    // The handle is checked even when there is nothing to encrypt: size 0 is refused as well,
    // although it would succeed with a good key.
    for (const int size : {0, 5}) {
        const QByteArray plain = pattern(size, 8);
        QByteArray data = plain;
        QVERIFY(!TMyEncryptionQt::encryptData(h, data));
        QCOMPARE(data, plain);
        // The blob is well formed and made with a valid key, so the handle is the one reason to
        // refuse it.
        QByteArray blob = evpBlob(70910, fKey, pattern(16, 1), pattern(32, 1));
        const QByteArray before = blob;
        QVERIFY(!TMyEncryptionQt::decryptData(h, blob));
        QCOMPARE(blob, before);
    }
}

void TestEncryption::refusedDecryption_data()
{
    QTest::addColumn<QByteArray>("blob");
    const QByteArray iv = pattern(16, 11);
    // 40 bytes pad to 48, so this blob has 68 bytes; the rows below cut or change it.
    const QByteArray good = evpBlob(70910, fKey, iv, pattern(40, 12));
    QByteArray damagedPadding = good;
    // Flipping one bit of the last ciphertext block garbles the whole block after decryption, and
    // with it the padding. All inputs are fixed, so the outcome is the same on each run.
    damagedPadding[damagedPadding.size() - 1] = char(damagedPadding.at(damagedPadding.size() - 1) ^ 0x01);

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("5 bytes") << pattern(5, 1);
    QTest::newRow("header and IV only") << good.left(20);
    // 65 bytes leave 45 of ciphertext, which is not a multiple of 16.
    QTest::newRow("truncated to a partial block") << good.left(good.size() - 3);
    QTest::newRow("partial block only") << good.left(21);
    QTest::newRow("damaged last block") << damagedPadding;
    QTest::newRow("other key") << evpBlob(70910, fOtherKey, iv, pattern(40, 12));
}

void TestEncryption::refusedDecryption()
{
    QFETCH(QByteArray, blob);
    const QByteArray before = blob;
    QVERIFY(!TMyEncryptionQt::decryptData(fHandle, blob));
    // Decryption works in place, but the caller's blob may change only on success.
    QCOMPARE(blob, before);
    QString text = QStringLiteral("stale");
    QVERIFY(!TMyEncryptionQt::decryptStrUtf16(fHandle, blob, text));
    // The text form has a separate output and empties it on failure, while the in-place forms keep
    // their data.
    QVERIFY(text.isEmpty());
    Bytes v = toBytes(blob);
    QVERIFY(!TMyEncryption::decryptData(fHandle, v));
    QCOMPARE(fromBytes(v), before);
    // Nothing is left behind on this thread's OpenSSL error queue.
    QCOMPARE(ERR_peek_error(), 0ul);
}

void TestEncryption::randomSourceFailure()
{
    // Encryption needs random bytes for the IV, so with this source each form has to fail. The
    // results are collected first and checked after the source is restored; a check in between
    // could return and leave the failing source in place.
    const TCryptoRandom::Source previous = TCryptoRandom::setSource(&failingSource);
    const QByteArray plain = pattern(33, 13);
    QByteArray data = plain;
    const bool encrypted = TMyEncryptionQt::encryptData(fHandle, data);
    Bytes v = toBytes(plain);
    const bool encryptedVector = TMyEncryption::encryptData(1, fHandle, v);
    QByteArray out = "stale";
    const bool encryptedText = TMyEncryptionQt::encryptStrUtf16(fHandle, QStringLiteral("abc"), out);
    TCryptoRandom::setSource(previous);

    QVERIFY(!encrypted);
    QCOMPARE(data, plain);
    QVERIFY(!encryptedVector);
    QCOMPARE(fromBytes(v), plain);
    QVERIFY(!encryptedText);
    // Here too the separate output is emptied, whereas the in-place forms above kept the plain
    // data.
    QVERIFY(out.isEmpty());

    // The real source is back.
    QVERIFY(TMyEncryptionQt::encryptData(fHandle, data));
}

void TestEncryption::vectorForms()
{
    const QByteArray plain = pattern(100, 14);
    Bytes data = toBytes(plain);
    // This form takes the header as its first argument; -2 is stored in two's complement as FE FF
    // FF FF.
    QVERIFY(TMyEncryption::encryptData(-2, fHandle, data));
    // 100 bytes pad to seven blocks, 112 bytes, behind the 20 of header and IV.
    QCOMPARE(data.size(), size_t(20 + 112));
    QCOMPARE(fromBytes(data).left(4), xvmtest::hex("FE FF FF FF"));
    QByteArray decrypted;
    QVERIFY(evpCipher(false, fKey, fromBytes(data).mid(4, 16), fromBytes(data).mid(20), decrypted));
    QCOMPARE(decrypted, plain);
    QVERIFY(TMyEncryption::decryptData(fHandle, data));
    QCOMPARE(fromBytes(data), plain);
}

void TestEncryption::rawAes()
{
    // AES-256-CBC known answer (NIST SP 800-38A, F.2.5, first block); the
    // padding block follows.
    Bytes key = toBytes(xvmtest::hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"));
    Bytes iv = toBytes(xvmtest::hex("000102030405060708090a0b0c0d0e0f"));
    Bytes input = toBytes(xvmtest::hex("6bc1bee22e409f96e93d7e117393172a"));
    // The outputs start with some content to show that it is replaced, not appended to.
    Bytes output{9, 9};
    QVERIFY(TMyEncryption::aesEncryptData(key, iv, input, output));
    // The input is exactly one block, so a full padding block follows. These calls work on bare
    // ciphertext, without header or IV in front.
    QCOMPARE(output.size(), size_t(32));
    QCOMPARE(fromBytes(output).left(16), xvmtest::hex("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));
    Bytes back{9};
    QVERIFY(TMyEncryption::aesDecryptData(key, iv, output, back));
    QCOMPARE(back, input);

    // Empty input: nothing to do, no padding block.
    Bytes empty;
    output = {9};
    // Here empty input counts as success, unlike decrypting a blob that has no ciphertext.
    QVERIFY(TMyEncryption::aesEncryptData(key, iv, empty, output));
    QVERIFY(output.empty());

    // Wrong key or IV length: refused, output emptied.
    Bytes shortKey(16, 1);
    Bytes longIv(17, 1);
    output = {9};
    QVERIFY(!TMyEncryption::aesEncryptData(shortKey, iv, input, output));
    QVERIFY(output.empty());
    output = {9};
    QVERIFY(!TMyEncryption::aesDecryptData(key, longIv, input, output));
    QVERIFY(output.empty());

    // A ciphertext that is not a whole number of blocks.
    Bytes ragged(31, 7);
    output = {9};
    // 31 bytes are one byte short of two blocks.
    QVERIFY(!TMyEncryption::aesDecryptData(key, iv, ragged, output));
    QVERIFY(output.empty());
}

void TestEncryption::utf16Text()
{
    QByteArray blob;
    QVERIFY(TMyEncryptionQt::encryptStrUtf16(fHandle, QStringLiteral("abc"), blob));
    QByteArray plain;
    QVERIFY(evpCipher(false, fKey, blob.mid(4, 16), blob.mid(20), plain));
    // The encrypted text is UTF-16LE without a mark or a terminator.
    QCOMPARE(plain, xvmtest::hex("61 00 62 00 63 00"));

    // Characters outside the BMP travel as surrogate pairs.
    const QString text = QString::fromUtf8("Päss \xF0\x9F\x94\x91 wört");
    QVERIFY(TMyEncryptionQt::encryptStrUtf16(fHandle, text, blob));
    const QByteArray keep = blob;
    QString out = QStringLiteral("stale");
    QVERIFY(TMyEncryptionQt::decryptStrUtf16(fHandle, blob, out));
    QCOMPARE(out, text);
    // The text form reads the blob without changing it, unlike the in-place decryption.
    QCOMPARE(blob, keep);

    // An odd plaintext length: the last byte is ignored.
    QByteArray odd = xvmtest::hex("61 00 62");
    // Three bytes are one whole unit and half of another, encrypted as plain data and then read as
    // text.
    QVERIFY(TMyEncryptionQt::encryptData(fHandle, odd));
    QVERIFY(TMyEncryptionQt::decryptStrUtf16(fHandle, odd, out));
    QCOMPARE(out, QStringLiteral("a"));

    // The empty text encrypts to header and IV, which never decrypt.
    QVERIFY(TMyEncryptionQt::encryptStrUtf16(fHandle, QString(), blob));
    // Encrypting succeeds here although the result cannot be read back, so a caller has to treat
    // the empty text apart.
    QCOMPARE(blob.size(), 20);
    out = QStringLiteral("stale");
    QVERIFY(!TMyEncryptionQt::decryptStrUtf16(fHandle, blob, out));
    QVERIFY(out.isEmpty());

    // Refused: the output is emptied.
    blob = "stale";
    QVERIFY(!TMyEncryptionQt::encryptStrUtf16(0, QStringLiteral("abc"), blob));
    QVERIFY(blob.isEmpty());
}

void TestEncryption::concurrentUse()
{
    // Round trips on several threads while keys come and go.
    std::atomic<int> failures{0};
    std::atomic<bool> stop{false};
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop goes on changing it; failures outlives the
        // threads and is shared by reference.
        workers.emplace_back([this, t, &failures] {
            for (int i = 0; i < 200; ++i) {
                // The sizes vary with i, from 100 up to at most 3099 bytes, and cover whole and
                // partial blocks.
                const QByteArray plain = pattern(100 + 37 * i % 3000, t);
                QByteArray data = plain;
                // Threads just count their failures; the check itself runs on the main thread
                // after all of them have ended.
                if (!TMyEncryptionQt::encryptData(fHandle, data) || !TMyEncryptionQt::decryptData(fHandle, data)
                    || data != plain)
                    ++failures;
            }
        });
    }
    // Adds and removes its own keys, so the store changes while the workers look up fHandle, which
    // stays registered throughout.
    std::thread churn([&stop] {
        while (!stop) {
            const uint32_t h = TMyEncryption::addOpenSSLKey(Bytes(32, 3));
            TMyEncryption::removeOpenSSLKey(h);
        }
    });
    // The workers are joined before stop is set, so the store keeps changing until the last round
    // trip is done. Both joins must happen, since destroying a running std::thread ends the
    // program.
    for (auto& w : workers)
        w.join();
    stop = true;
    churn.join();
    QCOMPARE(failures.load(), 0);
}

void TestEncryption::fingerprintMatchesOpensslTool()
{
    TestCertificates certs;
    QVERIFY(certs.ok);
    for (int i = 0; i < 2; ++i) {
        // A SHA-1 digest has 20 bytes and so 40 hexadecimal digits.
        QCOMPARE(certs.fingerprint[i].size(), size_t(40));
        QCOMPARE(TMyOpenSSLRSA::getCertificateFingerprint(certs.pem[i].toStdString()), certs.fingerprint[i]);
    }
    QVERIFY(certs.fingerprint[0] != certs.fingerprint[1]);

    // Text around the certificate is skipped; the first certificate counts.
    const QByteArray bundle = "Subject: test\nsome words\n" + certs.pem[1] + certs.pem[0];
    // The second certificate stands first in the bundle, so a result taken from the last one would
    // be noticed.
    QCOMPARE(TMyOpenSSLRSA::getCertificateFingerprint(bundle.toStdString()), certs.fingerprint[1]);

    // The X509* form gives the same text.
    BIO* bio = BIO_new_mem_buf(certs.pem[0].constData(), int(certs.pem[0].size()));
    // The memory BIO reads the PEM bytes in place without copying them, so certs has to outlive
    // it.
    X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    QVERIFY(cert);
    QCOMPARE(TMyOpenSSLRSA::getCertificateFingerprint(cert), certs.fingerprint[0]);
    // The fingerprint call leaves the certificate with the caller, who frees it.
    X509_free(cert);
    BIO_free(bio);
    // The cast selects the X509* form, since a bare nullptr could also convert to the string form.
    // A null certificate gives an empty text.
    QCOMPARE(TMyOpenSSLRSA::getCertificateFingerprint(static_cast<X509*>(nullptr)), std::string());
}

void TestEncryption::fingerprintOfNonCertificate_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("plain text") << QByteArray("no certificate here");
    QTest::newRow("empty block") << QByteArray("-----BEGIN CERTIFICATE-----\n-----END CERTIFICATE-----\n");
    // The lines and the Base64 are well formed, but they decode to six zero bytes, which are no
    // certificate.
    QTest::newRow("not DER") << QByteArray("-----BEGIN CERTIFICATE-----\nAAAAAAAA\n-----END CERTIFICATE-----\n");
    QTest::newRow("no end line") << QByteArray("-----BEGIN CERTIFICATE-----\nMIIB\n");
    QTest::newRow("other kind of block")
        << QByteArray("-----BEGIN PUBLIC KEY-----\nAAAAAAAA\n-----END PUBLIC KEY-----\n");
    // Must fail at once, never ask for a pass phrase.
    QTest::newRow("claims encryption")
        << QByteArray("-----BEGIN CERTIFICATE-----\nProc-Type: 4,ENCRYPTED\n"
                      "DEK-Info: AES-128-CBC,00112233445566778899AABBCCDDEEFF\n\n"
                      "AAAAAAAAAAAAAAAAAAAAAA==\n-----END CERTIFICATE-----\n");
}

void TestEncryption::fingerprintOfNonCertificate()
{
    QFETCH(QByteArray, text);
    // An empty text is the one sign of failure. OpenSSL's error queue must be empty afterwards
    // too, so that later calls on this thread do not find old errors.
    QCOMPARE(TMyOpenSSLRSA::getCertificateFingerprint(text.toStdString()), std::string());
    QCOMPARE(ERR_peek_error(), 0ul);
}

void TestEncryption::dataToHex()
{
    // Two upper-case digits per byte, with a leading zero where needed, so the text has twice as
    // many characters as there are bytes.
    QCOMPARE(TMyOpenSSLRSA::dataToHex({0x0A, 0xFF}), std::string("0AFF"));
    QCOMPARE(TMyOpenSSLRSA::dataToHex({0x00, 0x01, 0xab}), std::string("0001AB"));
    QCOMPARE(TMyOpenSSLRSA::dataToHex({}), std::string());
}

QTEST_GUILESS_MAIN(TestEncryption)
#include "tst_encryption.moc"
