#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class QTranslator;

namespace quelt::frame {

// The interface languages: 1 Portuguese (the source texts), 2 Spanish,
// 3 English. Changing the active language installs the module's
// translation (and Qt's own texts when their file is found); Qt then sends
// every open screen a LanguageChange event, on which it retranslates
// itself.
class LanguageDispatcher : public QObject {
    Q_OBJECT
public:
    enum Language { Portuguese = 1, Spanish = 2, English = 3 };

    explicit LanguageDispatcher(QObject* parent = nullptr);
    ~LanguageDispatcher() override;

    static QStringList LangNames();  // "Portuguese", "Spanish", "English"
    int ActiveLanguage() const { return active_; }
    // Out-of-range numbers select Portuguese.
    void SetActiveLanguage(int language);

    // The folders searched, in order, for Qt's own translations
    // (qtbase_pt.qm, qtbase_es.qm): the one set, else the host program's
    // folder and the installation's share/quelt/translations.
    void SetQtTranslationsFolder(const QString& folder) { qtFolder_ = folder; }
    QStringList QtTranslationsFolders() const;
    // True when Qt's own texts are translated for the active language.
    bool QtTranslationLoaded() const;

    // "LANGUAGE" parameter text -> language number: empty or not a whole
    // number gives 1.
    static int LanguageFromParameter(const QString& value);

signals:
    void languageChanged(int language);

private:
    void removeTranslators();
    // The first of the language's Qt translation files found, or empty.
    QString findQtTranslation(int language) const;

    int active_ = Portuguese;
    QString qtFolder_;
    std::unique_ptr<QTranslator> moduleTranslator_;
    std::unique_ptr<QTranslator> qtTranslator_;  // the built-in texts' localizer
};

} // namespace quelt::frame
