/*
 * Switches the interface language by swapping translators on the application object. A switch
 * drops the translators of the previous language, searches the folders for Qt's own texts, then
 * loads the module's embedded ones, and ends by signalling the new number. Either translation may
 * be absent without stopping the switch.
 */
#include "frame/language_dispatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTranslator>

#include "platform/core/shipped_files.h"

namespace quelt::frame {
namespace {

// The module's compiled translations are embedded under this prefix.
QString moduleTranslation(int language)
{
    switch (language) {
    case LanguageDispatcher::Spanish: return QStringLiteral(":/quelt/i18n/quelt_es.qm");
    case LanguageDispatcher::English: return QStringLiteral(":/quelt/i18n/quelt_en.qm");
    default: return {};  // Portuguese: the source texts
    }
}

// Qt's own texts per language, first file found wins. English is Qt's own.
QStringList qtTranslationFiles(int language)
{
    switch (language) {
    case LanguageDispatcher::Portuguese: return {QStringLiteral("qtbase_pt.qm"), QStringLiteral("qtbase_pt_BR.qm")};
    case LanguageDispatcher::Spanish: return {QStringLiteral("qtbase_es.qm")};
    default: return {};
    }
}

} // namespace

LanguageDispatcher::LanguageDispatcher(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("siLangDispatcher_Main"));
}

LanguageDispatcher::~LanguageDispatcher()
{
    removeTranslators();
}

QStringList LanguageDispatcher::LangNames()
{
    // Same order as the Language numbers, which start at 1: the name of language 3 is at index 2.
    return {QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")};
}

QStringList LanguageDispatcher::QtTranslationsFolders() const
{
    // A folder that was set replaces the default ones; it is not searched in addition to them.
    if (!qtFolder_.isEmpty())
        return {qtFolder_};
    QStringList folders{QCoreApplication::applicationDirPath()};
    const QString installed = InstalledDataFolder(QStringLiteral("translations"));
    if (!installed.isEmpty())
        folders.append(installed);
    return folders;
}

QString LanguageDispatcher::findQtTranslation(int language) const
{
    const QStringList folders = QtTranslationsFolders();
    // File names take priority over folders: qtbase_pt.qm in the last folder is chosen before
    // qtbase_pt_BR.qm in the first.
    for (const QString& name : qtTranslationFiles(language))
        for (const QString& folder : folders) {
            const QString path = QDir(folder).filePath(name);
            if (QFile::exists(path))
                return path;
        }
    return {};
}

bool LanguageDispatcher::QtTranslationLoaded() const
{
    return qtTranslator_ != nullptr;
}

int LanguageDispatcher::LanguageFromParameter(const QString& value)
{
    bool ok = false;
    const int n = value.trimmed().toInt(&ok);
    // " 2 " gives 2 and "2.5" gives 1, but "7" comes back as 7: the range is checked only in
    // SetActiveLanguage.
    return ok ? n : Portuguese;
}

void LanguageDispatcher::removeTranslators()
{
    if (moduleTranslator_) {
        // The application holds a plain pointer to the translator, so it is uninstalled before
        // being destroyed.
        QCoreApplication::removeTranslator(moduleTranslator_.get());
        moduleTranslator_.reset();
    }
    if (qtTranslator_) {
        QCoreApplication::removeTranslator(qtTranslator_.get());
        qtTranslator_.reset();
    }
}

void LanguageDispatcher::SetActiveLanguage(int language)
{
    if (language < Portuguese || language > English)
        language = Portuguese;
    removeTranslators();
    active_ = language;

    const QString qtFile = findQtTranslation(language);
    if (!qtFile.isEmpty()) {
        auto translator = std::make_unique<QTranslator>();
        // Only a translator that loaded is kept, so a file that cannot be read leaves
        // qtTranslator_ null and QtTranslationLoaded() false.
        if (translator->load(qtFile)) {
            QCoreApplication::installTranslator(translator.get());
            qtTranslator_ = std::move(translator);
        }
    }
    // Installed after Qt's texts because Qt asks the latest translator first: the module's wording
    // wins where both have one.
    const QString own = moduleTranslation(language);
    if (!own.isEmpty()) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(own)) {
            QCoreApplication::installTranslator(translator.get());
            moduleTranslator_ = std::move(translator);
        }
    }
    // Back to Portuguese, removing the translators is what tells open
    // screens to retranslate; make sure they hear it even when nothing was
    // installed or removed.
    if (!moduleTranslator_ && !qtTranslator_)
        if (QCoreApplication* app = QCoreApplication::instance()) {
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(app, &change);
        }
    // Emitted on every call, even for the language already active, with the corrected number: a
    // request for 7 reports 1.
    emit languageChanged(active_);
}

} // namespace quelt::frame
