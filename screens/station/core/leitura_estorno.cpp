/*
 * Works out what a label given for reversal stands for and words the answer for the operator. The
 * first character chooses the path: a hook rack is looked up by its id, a traceability label by
 * its whole text, and a box label by the number its barcode layout cuts out. Each path ends in a
 * LeituraEstorno whose type tells which other fields are filled, and the message is chosen from
 * that type alone.
 */
#include "screens/station/core/leitura_estorno.h"

#include <QCoreApplication>
#include <algorithm>

#include "devices/codigo_etiqueta.h"
#include "devices/layout_codigo_barras.h"
#include "platform/sql/query.h"
#include "screens/station/core/valores.h"

namespace quelt::station {
namespace {

QString tr(const char* texto)
{
    return QCoreApplication::translate("quelt::station", texto);
}

// Position counts from 1, so the zeros left when the layout lacks the column mean "not there".
struct CampoLayout {
    int posicao = 0;
    int digitos = 0;
};

// Searches again on the caller's layout object, whose query afterwards holds the rows of this
// column.
CampoLayout campo(devices::TLayoutCodigoBarras& layout, int tamanho, const QString& coluna)
{
    layout.LocalizaParametros(tamanho, coluna);
    CampoLayout c;
    if (!layout.Q_ParametoCodigoBarras.IsEmpty()) {
        layout.Q_ParametoCodigoBarras.First();
        c.posicao = int(ValorNumero(layout.Q_ParametoCodigoBarras, QStringLiteral("POSICAO")));
        c.digitos = int(ValorNumero(layout.Q_ParametoCodigoBarras, QStringLiteral("QTD_DIGITOS")));
    }
    return c;
}

} // namespace

LeituraEstorno LeEtiquetaEstorno(DadosEstorno& dados, const QString& texto, qint64 idOrdemProducao,
                                 qint64 codigoEmpresa)
{
    LeituraEstorno l;
    l.texto = texto.trimmed();
    const QString& t = l.texto;
    if (t.isEmpty())
        return l;
    // A hook rack label needs no barcode layout, so a length without one ends the reading only for
    // the other labels.
    const bool gancheira = t.startsWith(QLatin1Char('G'));
    devices::TLayoutCodigoBarras layout(codigoEmpresa, dados.DB());
    layout.LocalizaParametros(t.size(), QString());
    if (layout.Q_ParametoCodigoBarras.IsEmpty() && !gancheira)
        return l;

    if (gancheira) {
        l.gancheira = dados.EtiquetaGancheira(devices::IdGancheiraDaEtiqueta(t));
        if (!l.gancheira) {
            l.tipo = LeituraEstorno::Tipo::NaoEncontrada;
            return l;
        }
        l.tipo = LeituraEstorno::Tipo::Gancheira;
        l.idGancheira = l.gancheira->idGancheira;
        return l;
    }

    TipoChaveEtiqueta tipoChave = TipoChaveEtiqueta::Rastreabilidade;
    QString chave = t;
    if (!t.startsWith(QLatin1Char('R'))) {
        tipoChave = TipoChaveEtiqueta::Caixa;
        const CampoLayout numero = campo(layout, int(t.size()), QStringLiteral("NUMERO_CAIXA"));
        if (numero.posicao < 1 || numero.digitos < 1) {
            l.tipo = LeituraEstorno::Tipo::CodigoInvalido;
            return l;
        }
        // With the number at position 3 with 9 digits and a factory code of 4, 13 characters are
        // taken from index 2. The label then needs at least 15; a shorter one stays Ignorada.
        int digitos = numero.digitos;
        if (layout.ImprimeEmpresa())
            digitos += std::max(0, campo(layout, int(t.size()), QStringLiteral("CODIGO_FABRICA")).digitos);
        if (numero.posicao - 1 + digitos > t.size())
            return l;
        chave = t.mid(numero.posicao - 1, digitos);
        // Asked before the box itself is searched, so a box hanging on a rack is answered with its
        // rack.
        if (std::optional<QString> id = dados.VerificaEtqGancheira(chave)) {
            l.tipo = LeituraEstorno::Tipo::NaGancheira;
            l.idGancheira = *id;
            return l;
        }
    }
    std::optional<TEtiqueta> e = dados.Etiqueta(tipoChave, chave, idOrdemProducao);
    if (!e) {
        l.tipo = LeituraEstorno::Tipo::NaoEncontrada;
        return l;
    }
    l.tipo = LeituraEstorno::Tipo::Caixa;
    l.etiqueta = *e;
    return l;
}

QString MensagemLeituraEstorno(const LeituraEstorno& leitura)
{
    // The switch names each type and has no default; those without a text of their own fall out to
    // the empty string.
    switch (leitura.tipo) {
    case LeituraEstorno::Tipo::NaGancheira:
        return tr("A Etiqueta lida pertence à Gancheira %1.\rPara estornar informe a etiqueta da Gancheira!")
            .arg(leitura.idGancheira);
    case LeituraEstorno::Tipo::NaoEncontrada:
        return tr("Etiqueta não Encontrada !");
    case LeituraEstorno::Tipo::CodigoInvalido:
        return tr("Código de barra inválido !");
    case LeituraEstorno::Tipo::Ignorada:
    case LeituraEstorno::Tipo::Caixa:
    case LeituraEstorno::Tipo::Gancheira:
        break;
    }
    return {};
}

QString MensagemGancheiraIncompleta()
{
    return tr("Etiqueta de Gancheira não encontrada nessa Pesagem !");
}

} // namespace quelt::station
