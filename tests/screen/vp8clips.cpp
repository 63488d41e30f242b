/*
 * Makes VP8 clips and the reference pictures a decoder is compared with. Frames come from vpxenc,
 * from the test Host's encoder or from the caller, and addReference then has vpxdec decode them
 * and libyuv convert the result. vpxencClip calls addReference itself, while peerEncoderClip gets
 * there through decodedClip. A failing step puts its reason into the clip's error and ends the
 * work early, so error must be looked at before the pictures are used.
 */
#include "vp8clips.h"

#include "syntheticdesktop.h"
#include "videofiles.h"
#include "vp8encoder.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <libyuv/convert_argb.h>

#include <algorithm>

namespace screentest {

namespace {

// A short write counts as a failure too. The file is closed on return, so a tool started
// afterwards finds all the bytes on disk.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Returns an empty string on success, which callers store straight into a clip's error. A program
// that cannot be started, runs longer than two minutes, crashes or exits with a code other than 0
// gives a text with its stderr output.
QString runTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(p.readAllStandardError()) +
               p.errorString();
    return {};
}

// Decodes the clip with vpxdec and converts each picture with libyuv.
void addReference(Vp8Clip& clip, const QTemporaryDir& dir)
{
    const QString ivf = dir.filePath(QStringLiteral("clip.ivf"));
    const QString yuv = dir.filePath(QStringLiteral("clip.yuv"));
    if (!writeFile(ivf, xvmpeer::ivfFile(clip.width, clip.height, clip.frames))) {
        clip.error = QStringLiteral("cannot write the clip");
        return;
    }
    clip.error = runTool(QStringLiteral("vpxdec"), {QStringLiteral("--i420"), QStringLiteral("-o"), yuv, ivf});
    if (!clip.error.isEmpty())
        return;
    QFile f(yuv);
    if (!f.open(QIODevice::ReadOnly)) {
        clip.error = QStringLiteral("no vpxdec output");
        return;
    }
    const QByteArray all = f.readAll();
    // Chroma sides round up, so an odd last column or row still has its sample: 131 x 77 gives
    // chroma planes of 66 x 39.
    const int w = clip.width, h = clip.height, cw = (w + 1) / 2, ch = (h + 1) / 2;
    const size_t picture = xvmpeer::i420Size(w, h);
    // The output has no marks between pictures, so only the total size shows that each frame gave
    // exactly one. A missing picture would shift all later ones, and the loop below would read
    // past the end.
    if (size_t(all.size()) != picture * clip.frames.size()) {
        clip.error = QStringLiteral("vpxdec wrote %1 bytes").arg(all.size());
        return;
    }
    for (size_t n = 0; n < clip.frames.size(); ++n) {
        const auto* y = reinterpret_cast<const uint8_t*>(all.constData()) + n * picture;
        // The three planes follow each other without padding: for 131 x 77, u starts 10087 bytes
        // after y, and v 2574 bytes after u.
        const uint8_t* u = y + size_t(w) * size_t(h);
        const uint8_t* v = u + size_t(cw) * size_t(ch);
        std::vector<uint8_t> argb(size_t(w) * size_t(h) * 4), abgr(argb.size());
        libyuv::I420ToARGB(y, w, u, cw, v, cw, argb.data(), w * 4, w, h);
        libyuv::I420ToABGR(y, w, u, cw, v, cw, abgr.data(), w * 4, w, h);
        clip.argb.push_back(std::move(argb));
        clip.abgr.push_back(std::move(abgr));
        // Taken from the encoded frame, not from vpxdec; one entry per turn keeps keyFrames, argb
        // and abgr in step with frames.
        clip.keyFrames.push_back(xvmpeer::isVp8KeyFrame(clip.frames[n]));
    }
}

} // namespace

Vp8Clip vpxencClip(int width, int height, int count, int keyInterval)
{
    Vp8Clip clip;
    clip.width = width;
    clip.height = height;
    QTemporaryDir dir;
    const xvmpeer::SyntheticDesktop desktop(width, height);
    // The stream has one header, then a marker before each raw picture.
    QByteArray raw = xvmpeer::y4mHeader(width, height);
    for (int n = 0; n < count; ++n) {
        const std::vector<uint8_t> bgra = desktop.frame(n);
        const std::vector<uint8_t> i420 = xvmpeer::bgraToI420(bgra.data(), width, height, width * 4);
        raw += xvmpeer::y4mFrameMarker();
        raw.append(reinterpret_cast<const char*>(i420.data()), qsizetype(i420.size()));
    }
    const QString y4m = dir.filePath(QStringLiteral("desktop.y4m"));
    const QString ivf = dir.filePath(QStringLiteral("vpxenc.ivf"));
    if (!writeFile(y4m, raw)) {
        clip.error = QStringLiteral("cannot write the raw pictures");
        return clip;
    }
    clip.error = runTool(QStringLiteral("vpxenc"),
                         {QStringLiteral("--codec=vp8"), QStringLiteral("--ivf"), QStringLiteral("--rt"),
                          QStringLiteral("--cpu-used=8"), QStringLiteral("--target-bitrate=500"),
                          QStringLiteral("--kf-min-dist=0"), QStringLiteral("--kf-max-dist=%1").arg(keyInterval),
                          QStringLiteral("--quiet"), QStringLiteral("-o"), ivf, y4m});
    if (!clip.error.isEmpty())
        return clip;
    QFile f(ivf);
    if (!f.open(QIODevice::ReadOnly) || !xvmpeer::readIvfFrames(f.readAll(), clip.frames)) {
        clip.error = QStringLiteral("vpxenc wrote no readable clip");
        return clip;
    }
    // The reference files go into the same folder under other names, so dir has to live until this
    // call returns.
    addReference(clip, dir);
    return clip;
}

Vp8Clip peerEncoderClip(int width, int height, int count, const std::vector<int>& keyAt)
{
    Vp8Clip clip;
    clip.width = width;
    clip.height = height;
    const xvmpeer::SyntheticDesktop desktop(width, height);
    xvmpeer::Vp8Encoder encoder(width, height);
    for (int n = 0; n < count; ++n) {
        const std::vector<uint8_t> bgra = desktop.frame(n);
        std::vector<uint8_t> out;
        bool key = false;
        // Frame numbers count from 0: with keyAt {5} and 9 frames, the sixth frame is forced to be
        // a key frame.
        const bool force = std::find(keyAt.begin(), keyAt.end(), n) != keyAt.end();
        if (!encoder.encode(bgra.data(), width * 4, force, out, key)) {
            // Frames encoded so far stay in the clip, but without reference pictures.
            clip.error = QString::fromStdString(encoder.error());
            return clip;
        }
        clip.frames.push_back(std::move(out));
    }
    return decodedClip(width, height, std::move(clip.frames));
}

Vp8Clip decodedClip(int width, int height, std::vector<std::vector<uint8_t>> frames)
{
    Vp8Clip clip;
    clip.width = width;
    clip.height = height;
    clip.frames = std::move(frames);
    QTemporaryDir dir;
    addReference(clip, dir);
    return clip;
}

} // namespace screentest
