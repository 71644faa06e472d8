#pragma once

#include <QString>

namespace quelt::labels {

// Statements of the label engines, the label worker and the label dialogs.
struct EtiquetaQueries {
    // A template layout (NOVO_LAYOUT = 1) with its templates (:ID_LAYOUT).
    static QString LayoutModelo();
    // A layout with its records and fields in order, one row per field
    // (:ID_LAYOUT); a layout without fields gives one row with null fields.
    static QString LayoutComCampos();
    // The names of a list of types, in order (:OIDS, a literal oid[]).
    static QString NomesTipos();
    // The terminal's printer resolution for the session's company (:ESTACAO).
    static QString ResolucaoImpressora();
    // The terminal's id_parametro_balanca (:ESTACAO, upper-cased).
    static QString IdParametroBalanca();
    // CODIGO_EMPRESA of a production line (:ID).
    static QString CodigoEmpresaDaLinha();
    // CODIGO_FABRICA of a production line (:ID).
    static QString CodigoFabricaDaLinha();
    // The box-number settings of the company of a line (:ID_LINHA_PRODUCAO).
    static QString ParametroNumeroEtiqueta();
    // Marks or unmarks a box as reprinted (:VALOR, :NUMERO_CAIXA).
    static QString MarcaSegundaVia();
    // Records a reprint (:ID_LOTE_ENTRADA, :ID_MOTIVO_SEGUNDA_VIA, :ESTACAO).
    static QString InsereSegundaVia();
    // The second-copy dialog's box, unshipped and unsold (:ID_LOTE_ENTRADA).
    static QString EtiquetaSegundaVia();
    // A second-copy reason's description (:ID).
    static QString DescricaoMotivoSegundaVia();
    // The reasons offered by the second-copy dialog's lookup.
    static QString PesquisaMotivoSegundaVia();
    // The graphics packages the layouts use (:IDS, ids separated by commas).
    static QString PacotesDosLayouts();
    // Every graphics package.
    static QString Pacotes();
    // The graphic files of the packages a layout uses, as uploaded to the
    // printer (:ID_LAYOUT), in package and file order.
    static QString ArquivosGrfDoLayout();
    // The layouts of a list (:IDS).
    static QString Layouts();
    // The files of the packages of a list (:IDS).
    static QString ArquivosDosPacotes();
    // One graphics file's content (:ID_ARQUIVOS_GRF).
    static QString ConteudoArquivoGrf();
    // Logs one graphics file sent (:ID_ARQUIVOS_GRF, :DESCRICAO_PACOTE,
    // :NOME_ARQUIVO, :ESTACAO, :PORTA).
    static QString GravaImpressaoGrf();
};

} // namespace quelt::labels
