#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace quelt::sql {
class Database;
}

namespace quelt::labels {

// A printer graphics file offered for upload, with its selection and status.
struct ArquivoGrf {
    qint64 idArquivosGrf = 0;
    QString nomeArquivo;
    QString descricaoPacote;
    bool selecionado = true;
    QString status;
};

// The files of the chosen packages, in package order, selected.
std::vector<ArquivoGrf> ArquivosDosPacotes(sql::Database& db, const std::vector<qint64>& pacotes);

// The packages the layouts use (quelt_ven.layout_exp_grf), once each, in order.
std::vector<qint64> PacotesDosLayouts(sql::Database& db, const std::vector<qint64>& layouts);

struct EnvioGrf {
    int falhas = 0;
    QStringList log;
};

// Sends every selected file, in order, to the port: "TSPRN"/"PRN" the current
// printer, "GENERIC" refused (invalidPort is told), anything else a device or
// file written as stored. A file sent is unselected with status "Enviado com
// sucesso!" and its upload row is committed at once; a failed one stays
// selected with status "Falhou", so sending again retries exactly those.
// progresso(done, total) is called after each file.
EnvioGrf EnviarArquivosGrf(sql::Database& db, std::vector<ArquivoGrf>& arquivos, const QString& porta,
                           const QString& estacao, const std::function<void(const QString&)>& portaInvalida = {},
                           const std::function<void(int, int)>& progresso = {});

} // namespace quelt::labels
