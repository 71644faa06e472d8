#pragma once

#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariant>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "labels/etiqueta.h"

namespace quelt::sql {
class Database;
}

namespace quelt::labels {

// Prints the labels of one request on a thread of its own. Workers of the
// whole module print one request at a time under the print lock; messages
// are shown on the user-interface thread while the worker waits (holding
// the lock). The worker never touches the screens' connection: it opens its
// own, with the module connection's parameters and session company, and its
// statements commit there. It frees itself when done.
class TGeraEtiquetaTesteira : public QThread {
    Q_OBJECT
public:
    // Starts a worker for a copy of the request. The module's connection
    // ("Data_Base") is only read for its parameters, on the caller's thread.
    static TGeraEtiquetaTesteira* CriarEtq(const TEtiqueta& etq, bool etqInterna);
    static TGeraEtiquetaTesteira* CriarEtq(const TEtiqueta& etq, bool etqInterna, sql::Database& modulo);

    // The module-wide print lock.
    static std::mutex& TravaImpressao();
    // Workers started and not yet freed; workers waiting for the print lock.
    static int Ativos();
    static int AguardandoTrava();
    // Waits, handling events (messages run on this thread), until every
    // worker has ended and been freed. Called before the module unloads.
    static void AguardarTodos();
    // Pause after each label (800 ms); tests shorten it.
    static void DefinirPausaEntreEtiquetas(unsigned long ms);

    ~TGeraEtiquetaTesteira() override;

    bool etiquetaImpressa = false;
    bool Impressaodll = false;
    QString mensagemSincronizada;
    int tamanhoFonteMsg = 0;
    bool disparaSomErro = false;
    TEtiqueta etiqueta;
    QString dataBaseNameThread;
    std::atomic<bool> FprocessoTerminado{false};

    // Steps of Execute, on the worker's connection.
    bool ImprimirLayout();
    QString GerarNumeroCaixa();

protected:
    void run() override;

private:
    TGeraEtiquetaTesteira(const TEtiqueta& etq, sql::Database& modulo);
    void Execute();
    void ExibirMensagem(const QString& texto, int tamanhoFonte, bool somErro);
    void abrirConexao();

    std::vector<std::pair<QString, QString>> keywords_;
    QStringList params_;
    std::function<void(sql::Database&)> afterConnect_;
    QVariant empresa_;
    QString estacao_;
    std::unique_ptr<sql::Database> db_;
};

} // namespace quelt::labels
