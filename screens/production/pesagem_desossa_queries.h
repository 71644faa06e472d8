#pragma once

#include <QString>

namespace quelt::production {

// Statements of the production entry list "Entrada Produção".
struct PesagemDesossaQueries {
    // Lines the user may work on (:VERSAO_CONTROLE_ESTOQUE).
    static QString Linha();
    // Default line of a company (:codigo_empresa).
    static QString LinhaPadrao();
    // Processes of a line (:ID_LINHA_PRODUCAO).
    static QString Processo();
    // Production parameters of a company (:codigo_empresa).
    static QString Parametros();
    // The terminal's parameter row (:CODIGO_EMPRESA, :ESTACAO).
    static QString ParametroBalanca();
    // The order list of a line and day; see the binds in the .cpp.
    static QString PesagemDesossa();
    // The day at a glance of the orders listed: their weighings at this
    // production site per product and minute, and the raw material those
    // weighings consumed (:ORDENS, the ids as an array literal;
    // :ID_LOCAL_PRODUCAO as the order list binds it).
    static QString ResumoDia();
    // One row of the weighing log (manual close), written by the server's
    // release routine on the supervisor's connection (:ID_PESAGEM_DESOSSA,
    // :DATA, :DESCRICAO, :LIBERACAO, :ID_ORDEM_PRODUCAO).
    static QString GravaLogEncerramento();
    // An order's SITUACAO, locked until the transaction ends (:ID_ORDEM_PRODUCAO).
    static QString SituacaoOrdem();
    // Sets an order's SITUACAO.
    static QString Encerramento();
    // A plan's status as the list computes it (:ID_TABELA_PCP).
    static QString SituacaoTabelaPcp();
    // Ends the entry of a plan (:p_id_tabela_pcp, :p_motivo_parada).
    static QString FinalizaEntrada();
    // Whether a company records production per site (:CODIGO_EMPRESA).
    static QString ProducaoPorLocal();
    // The user's production site in a company (:CODIGO_EMPRESA, :USUARIO).
    static QString LocalProducaoUsuario();
};

} // namespace quelt::production
