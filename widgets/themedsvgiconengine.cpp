// The engine is registered as a static icon-engine plugin from this file, so
// that every program which links the theme gets it without further set-up.
#define QT_STATICPLUGIN

#include "themedsvgiconengine.h"

#include <QApplication>
#include <QAtomicInt>
#include <QFile>
#include <QFileInfo>
#include <QIconEnginePlugin>
#include <QPainter>
#include <QPaintDevice>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QtPlugin>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace {

// Starts equal to Source_Ink, so files load unaltered until setInkColor() sets another colour.
QRgb gInk = qRgb(0x34, 0x49, 0x5e);
QAtomicInt gLastSerial(0);

int nextSerial()
{
    return gLastSerial.fetchAndAddOrdered(1);
}

bool isSvgSuffix(const QString& completeSuffix)
{
    // completeSuffix() starts at the first dot, so icon.v2.svg arrives as v2.svg; hence the test
    // of the end.
    return completeSuffix.endsWith(QLatin1String("svg"), Qt::CaseInsensitive)
           || completeSuffix.endsWith(QLatin1String("svgz"), Qt::CaseInsensitive)
           || completeSuffix.endsWith(QLatin1String("svg.gz"), Qt::CaseInsensitive);
}

// Takes lower-case digits only, so the caller must lower-case the text first.
bool isHexColour(const QByteArray& text)
{
    if (text.size() != 7 || text[0] != '#')
        return false;
    for (int i = 1; i < 7; ++i) {
        const char c = text[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

int roundedDimension(double value)
{
    const double rounded = std::round(value);
    if (rounded >= double(INT_MAX))
        return INT_MAX;
    if (rounded <= double(INT_MIN))
        return INT_MIN;
    return int(rounded);
}

} // namespace

TThemedSvgIconEngine::TThemedSvgIconEngine()
    : fSerial(nextSerial())
{
}

// The copy gets a serial of its own, so its entries in QPixmapCache stay apart from the
// original's.
TThemedSvgIconEngine::TThemedSvgIconEngine(const TThemedSvgIconEngine& other)
    : QIconEngine(other)
    , fSvgFiles(other.fSvgFiles)
    , fAddedPixmaps(other.fAddedPixmaps)
    , fSerial(nextSerial())
{
}

TThemedSvgIconEngine::~TThemedSvgIconEngine() = default;

// Cached pixmaps need no clearing, since the ink is part of cacheKey(). Nothing is repainted here;
// the new ink shows when an icon is next drawn.
void TThemedSvgIconEngine::setInkColor(const QColor& ink)
{
    gInk = qRgb(ink.red(), ink.green(), ink.blue());
}

QColor TThemedSvgIconEngine::inkColor()
{
    return QColor::fromRgb(gInk);
}

// Qt chooses the engine by file suffix, and name() returns that engine's iconName(). addFile()
// skips the probe path, so the file need not exist.
bool TThemedSvgIconEngine::isActive()
{
    const QIcon probe(QString::fromLatin1(Probe_Path));
    return probe.name() == QLatin1String(Icon_Name);
}

QString TThemedSvgIconEngine::key() const
{
    return QString::fromLatin1(Icon_Name);
}

QString TThemedSvgIconEngine::iconName()
{
    return QString::fromLatin1(Icon_Name);
}

bool TThemedSvgIconEngine::isNull()
{
    return fSvgFiles.isEmpty() && fAddedPixmaps.isEmpty();
}

QIconEngine* TThemedSvgIconEngine::clone() const
{
    return new TThemedSvgIconEngine(*this);
}

// Keeps only the path of an SVG, once a trial load succeeds, so the ink is applied at rendering
// time; a second SVG for the same mode and state replaces the first. Other formats are read at
// once and keep their colours.
void TThemedSvgIconEngine::addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    Q_UNUSED(size);
    if (fileName.isEmpty() || fileName == QLatin1String(Probe_Path))
        return;
    const QFileInfo info(fileName);
    const QString path = info.absoluteFilePath();
    if (isSvgSuffix(info.completeSuffix())) {
        QSvgRenderer renderer(path);
        if (renderer.isValid()) {
            fSerial = nextSerial();
            fSvgFiles.insert(stateKey(mode, state), path);
        }
        return;
    }
    const QPixmap pixmap(path);
    if (!pixmap.isNull())
        addPixmap(pixmap, mode, state);
}

void TThemedSvgIconEngine::addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state)
{
    // The new serial retires pixmaps cached before this one was added, such as an SVG rendering of
    // the same size.
    fSerial = nextSerial();
    fAddedPixmaps.insert(stateKey(mode, state), pixmap);
}

QString TThemedSvgIconEngine::cacheKey(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) const
{
    // Built on every paint, so written into one buffer with a single string
    // allocation: "$themed_svgicon_<serial>_<mode>_<state>_<width>_<height>_
    // <scale x 1000>_<ink as eight hex digits>".
    static constexpr char Prefix[] = "$themed_svgicon_";
    // Room for six fields of at most 20 characters, each with an underscore, and eight ink digits.
    char buffer[sizeof(Prefix) + 6 * 21 + 8];
    char* out = std::copy(Prefix, Prefix + sizeof(Prefix) - 1, buffer);
    char* const end = buffer + sizeof(buffer);
    const long long fields[] = {fSerial, int(mode), int(state), size.width(), size.height(), qRound64(scale * 1000)};
    for (long long field : fields) {
        out = std::to_chars(out, end, field).ptr;
        *out++ = '_';
    }
    const auto ink = std::to_chars(out, end, uint(gInk), 16);
    const std::ptrdiff_t digits = ink.ptr - out;
    if (digits < 8) {
        std::copy_backward(out, ink.ptr, out + 8);
        std::fill(out, out + (8 - digits), '0');
    }
    out += 8;
    return QString::fromLatin1(buffer, out - buffer);
}

bool TThemedSvgIconEngine::loadRenderer(QSvgRenderer& renderer, int key) const
{
    const QString path = fSvgFiles.value(key);
    if (path.isEmpty())
        return false;
    const QColor ink = inkColor();
    if (ink == QColor(QLatin1String(Source_Ink)) || path.contains(QLatin1String(Fixed_Path)))
        return renderer.load(path);

    const QByteArray inkName = ink.name(QColor::HexRgb).toLower().toLatin1();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray bytes = file.readAll();
        const QByteArray lower = bytes.toLower();
        // After theme:ink=#ff0000 the parts in #ff0000 take the ink and those in #34495e stay. A
        // malformed value leaves Source_Ink in force.
        QByteArray source(Source_Ink);
        const qsizetype marker = lower.indexOf(Ink_Marker);
        if (marker >= 0) {
            const QByteArray declared = lower.mid(marker + qstrlen(Ink_Marker), 7);
            if (isHexColour(declared))
                source = declared;
        }
        if (lower.contains(source)) {
            // Positions found in the lower-cased copy are used in bytes. That holds because both
            // colours are seven characters long, so no replacement shifts what follows.
            qsizetype at = lower.indexOf(source, 0);
            while (at >= 0) {
                bytes.replace(at, source.size(), inkName);
                at = lower.indexOf(source, at + source.size());
            }
            if (renderer.load(bytes))
                return true;
        }
    }
    // Loads the file as it is when it holds no source colour as plain text, or when opening it or
    // parsing the changed bytes failed.
    return renderer.load(path);
}

// Returns the mode whose file was loaded, so that scaledPixmap() can tell a file made for the
// asked mode from a substitute. With only a Normal/Off file, a request for Disabled/On tries
// Disabled/On, Normal/On, Active/On and Disabled/Off before it loads Normal/Off and returns
// Normal.
QIcon::Mode TThemedSvgIconEngine::loadForModeAndState(QSvgRenderer& renderer, QIcon::Mode mode,
                                                      QIcon::State state) const
{
    const QIcon::State other = state == QIcon::On ? QIcon::Off : QIcon::On;
    struct Try
    {
        QIcon::Mode mode;
        QIcon::State state;
    };
    QList<Try> order;
    if (mode == QIcon::Normal || mode == QIcon::Active) {
        const QIcon::Mode opposite = mode == QIcon::Normal ? QIcon::Active : QIcon::Normal;
        order = {{mode, state},          {opposite, state},          {mode, other},
                 {opposite, other},      {QIcon::Disabled, state},   {QIcon::Selected, state},
                 {QIcon::Disabled, other}, {QIcon::Selected, other}};
    } else {
        const QIcon::Mode opposite = mode == QIcon::Disabled ? QIcon::Selected : QIcon::Disabled;
        order = {{mode, state},         {QIcon::Normal, state}, {QIcon::Active, state}, {mode, other},
                 {QIcon::Normal, other}, {QIcon::Active, other}, {opposite, state},      {opposite, other}};
    }
    for (const Try& attempt : order) {
        if (loadRenderer(renderer, stateKey(attempt.mode, attempt.state)))
            return attempt.mode;
    }
    return QIcon::Normal;
}

// Looks in the cache, then among the added pixmaps, and renders an SVG last. When nothing can be
// drawn the result is a null pixmap, which is not cached.
QPixmap TThemedSvgIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    const QString key = cacheKey(size, mode, state, scale);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;

    // 16x16 at scale 1.5 asks for 24x24 pixels; an added pixmap counts only at exactly that size.
    const QSize target(roundedDimension(size.width() * scale), roundedDimension(size.height() * scale));
    const auto added = fAddedPixmaps.values(stateKey(mode, state)); // most recent first
    for (const QPixmap& candidate : added) {
        if (!candidate.isNull() && candidate.size() == target)
            return candidate;
    }

    QSvgRenderer renderer;
    const QIcon::Mode loaded = loadForModeAndState(renderer, mode, state);
    if (!renderer.isValid())
        return QPixmap();
    QSize drawn = renderer.defaultSize();
    if (drawn.isNull())
        return QPixmap();
    // A 100x50 drawing asked for at 32x32 becomes 32x16, so one side can fall short of the target.
    drawn.scale(target, Qt::KeepAspectRatio);
    if (drawn.isEmpty())
        return QPixmap();

    pixmap = QPixmap(drawn);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        renderer.render(&painter);
    }
    // A file found for the asked mode is used as drawn; a substitute gets the style's look for
    // that mode. The style needs a QApplication, so without one the substitute stays as it is.
    if (mode != QIcon::Normal && loaded != mode && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        if (!generated.isNull())
            pixmap = generated;
    }
    if (!pixmap.isNull()) {
        pixmap.setDevicePixelRatio(scale);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

QPixmap TThemedSvgIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return scaledPixmap(size, mode, state, 1.0);
}

// Finds the size by rendering, so the answer matches what pixmap() yields, and the rendering stays
// in the cache for a later paint. An invalid size means that nothing can be drawn.
QSize TThemedSvgIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    const auto added = fAddedPixmaps.values(stateKey(mode, state));
    for (const QPixmap& candidate : added) {
        if (!candidate.isNull() && candidate.size() == size)
            return size;
    }
    const QPixmap rendered = pixmap(size, mode, state);
    return rendered.isNull() ? QSize(-1, -1) : rendered.size();
}

void TThemedSvgIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    QSize size = rect.size();
    if (QPaintDevice* device = painter->device()) {
        // A 16x16 rect on a device with ratio 2 asks for 32x32 pixels, which are then drawn into
        // the 16x16 rect, so the icon stays sharp.
        const qreal ratio = device->devicePixelRatioF();
        size = QSize(qRound(size.width() * ratio), qRound(size.height() * ratio));
    }
    const QPixmap drawn = pixmap(size, mode, state);
    painter->drawPixmap(rect, drawn, drawn.rect());
}

// The plugin through which Qt asks for the engine of "svg", "svgz" and
// "svg.gz" files.
class TThemedSvgIconPlugin : public QIconEnginePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QIconEngineFactoryInterface_iid FILE "themedsvgiconplugin.json")

public:
    // The caller owns the engine. Without a file name it comes back empty, ready for addFile() or
    // addPixmap().
    QIconEngine* create(const QString& fileName = QString()) override
    {
        auto* engine = new TThemedSvgIconEngine;
        if (!fileName.isNull())
            engine->addFile(fileName, QSize(), QIcon::Normal, QIcon::Off);
        return engine;
    }
};

#include "themedsvgiconengine.moc"

// Registers the plugin during static initialisation, so Qt finds it among the static plugins.
Q_IMPORT_PLUGIN(TThemedSvgIconPlugin)
