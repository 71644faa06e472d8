#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QSoundEffect;

namespace quelt::screens {

// The error and confirmation sounds. Their files are settings
// ("Sons/Erro" and "Sons/Ok" of the module's settings); by default the
// files shipped with the module ("Erro.wav" and "ok.wav").
// Their folder: QUELT_SOUNDS_DIR when set, else the installation's
// share/quelt/sounds, else the folder the build wrote them to.
QString PastaSonsPadrao();
QString ArquivoSomErro();
QString ArquivoSomOk();

// A hidden media player: plays its file without waiting for the end when
// the file exists, otherwise sounds the system's default beep. Any failure
// is ignored.
class TMediaPlayer : public QObject {
    Q_OBJECT
public:
    explicit TMediaPlayer(QString fileName, QObject* parent = nullptr);

    const QString& FileName() const { return fileName_; }
    void SetFileName(const QString& fileName);
    // The file exists (the player can be opened).
    bool Enabled() const;
    void Play();

private:
    QString fileName_;
    QSoundEffect* effect_ = nullptr;
};

// Tests observe what would sound instead of hearing it: the file played, or
// an empty text for the beep. nullptr restores real sound.
void SetObservadorSom(std::function<void(const QString& played)> observer);

} // namespace quelt::screens
