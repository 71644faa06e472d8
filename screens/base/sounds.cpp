/*
 * Finds the error and confirmation sound files and plays them. A path stored in the settings is
 * preferred to the default folder's file, and TMediaPlayer creates its QSoundEffect at the first
 * Play that needs it. An observer set by SetObservadorSom takes the place of playback.
 */
#include "screens/base/sounds.h"

#include <QApplication>
#include <QFileInfo>
#include <QSettings>
#include <QSoundEffect>
#include <QUrl>

#include "platform/core/shipped_files.h"

namespace quelt::screens {
namespace {

std::function<void(const QString&)>& observer()
{
    static std::function<void(const QString&)> o;
    return o;
}

// A value of blanks counts as unset. A configured path is returned without checking that the file
// exists; Enabled does that later.
QString fromSettings(const char* key, const QString& fallbackName)
{
    QSettings settings(QStringLiteral("Quelt"), QStringLiteral("PesagemDesossa"));
    const QString configured = settings.value(QLatin1String(key)).toString().trimmed();
    return configured.isEmpty() ? PastaSonsPadrao() + QLatin1Char('/') + fallbackName : configured;
}

} // namespace

QString PastaSonsPadrao()
{
    // The environment variable wins over the installed folder, and the compiled-in folder is the
    // last resort.
    const QByteArray env = qgetenv("QUELT_SOUNDS_DIR");
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
    const QString installed = InstalledDataFolder(QStringLiteral("sounds"));
    return installed.isEmpty() ? QStringLiteral(QUELT_DEFAULT_SOUNDS_DIR) : installed;
}

QString ArquivoSomErro()
{
    return fromSettings("Sons/Erro", QStringLiteral("Erro.wav"));
}

QString ArquivoSomOk()
{
    return fromSettings("Sons/Ok", QStringLiteral("ok.wav"));
}

TMediaPlayer::TMediaPlayer(QString fileName, QObject* parent) : QObject(parent), fileName_(std::move(fileName)) {}

void TMediaPlayer::SetFileName(const QString& fileName)
{
    fileName_ = fileName;
    // The effect holds the old file as its source; dropping it makes the next Play load the new
    // one.
    delete effect_;
    effect_ = nullptr;
}

bool TMediaPlayer::Enabled() const
{
    return !fileName_.isEmpty() && QFileInfo(fileName_).isFile();
}

void TMediaPlayer::Play()
{
    try {
        const bool exists = Enabled();
        // With an observer set there is neither sound nor beep; it receives an empty string when
        // the file is missing.
        if (observer()) {
            observer()(exists ? fileName_ : QString());
            return;
        }
        if (!exists) {
            QApplication::beep();
            return;
        }
        if (!effect_) {
            effect_ = new QSoundEffect(this);
            effect_->setSource(QUrl::fromLocalFile(fileName_));
        }
        effect_->play();
    } catch (...) {
        // A sound is a courtesy; nothing the operator does depends on it.
    }
}

void SetObservadorSom(std::function<void(const QString& played)> o)
{
    observer() = std::move(o);
}

} // namespace quelt::screens
