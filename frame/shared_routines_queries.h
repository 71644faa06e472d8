#pragma once

#include <QString>

namespace quelt::frame {

// Statements of the shared routines.
struct SharedRoutinesQueries {
    // The server's moment, to the second (DATA).
    static QString DataHoraServidor();
    // The session's database user (USER).
    static QString UsuarioBanco();
    // The session's company (EMPRESA).
    static QString EmpresaAtual();
    // Sets the session's company (:EMPRESA).
    static QString SetEmpresa();
    // The module's role and the session's number and date formats.
    static QString AssumePapelModulo();
    static QString AjustaFormatosSessao();
    // A company's name (:EMPRESA).
    static QString NomeEmpresa();
    // The session's company's logo (LOGOTIPO).
    static QString LogotipoEmpresa();
    // One column of the rows of a table whose key column equals :1, with
    // the caller's extra condition when one is given. The names must be
    // plain identifiers already checked by the caller; the condition is
    // program text, never input.
    static QString BuscaValor(const QString& column, const QString& table, const QString& keyColumn,
                              const QString& extraCondition);
    // One column of QUELT.CONFIG_QUELT (a plain identifier already checked).
    static QString ValorConfiguracao(const QString& column);
    // The next value of the sequence named by :SEQUENCIA (SEQUENCIAL).
    static QString ProximoSequencial();
    // Marks a layout as used today (:ID_LAYOUT_EXP).
    static QString SetarDataUtilizacaoLayout();
    // A company's RFID tag (:RFID, :EMPRESA).
    static QString TagRfid();
    // Creates a tag unless another terminal just did (:ID, :EMPRESA, :RFID, :IDENTIFICACAO).
    static QString InsereTagRfid();
    // Frees a tag from what it was bound to (:ID_TAG).
    static QString LiberaTagRfid();
    // Binds a free tag to a slaughter record, a box or a carcass (:ID, :ID_TAG;
    // :BANDA, a side, or null; with a side the tag must have none yet).
    static QString VinculaTagRegistroAbate();
    static QString VinculaTagLoteEntrada();
    static QString VinculaTagCarcacaPesagem();
};

} // namespace quelt::frame
