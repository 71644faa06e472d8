-- Stored routines the module calls. Each keeps only the behaviour the
-- module relies on, stated in its comment, so tests can reason about it.
-- Package variables are custom settings named 'package.variable'.

-- ---- pkg_quelt: session company and edit permissions ---------------------

-- Company of the session: the setting pkg_quelt.empresa (null when unset).
CREATE OR REPLACE FUNCTION pkg_quelt.get_empresa() RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT nullif(current_setting('pkg_quelt.empresa', true), '')::numeric
$$;

-- Makes a company current for the rest of the session.
CREATE OR REPLACE FUNCTION pkg_quelt.set_empresa(p_codigo_empresa numeric) RETURNS void
LANGUAGE sql AS $$
    SELECT set_config('pkg_quelt.empresa', p_codigo_empresa::text, false);
$$;

-- Edit permission flags of the session (settings pkg_quelt.no_insert,
-- no_update, no_delete): null when unset, 1 forbids.
CREATE OR REPLACE FUNCTION pkg_quelt.get_no_insert() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT nullif(current_setting('pkg_quelt.no_insert', true), '')::numeric $$;
CREATE OR REPLACE FUNCTION pkg_quelt.get_no_update() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT nullif(current_setting('pkg_quelt.no_update', true), '')::numeric $$;
CREATE OR REPLACE FUNCTION pkg_quelt.get_no_delete() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT nullif(current_setting('pkg_quelt.no_delete', true), '')::numeric $$;

-- ---- quelt: utilities -------------------------------------------------------

-- 1 when the company exists (the user may see every company), else 0.
CREATE OR REPLACE FUNCTION quelt.permissao_empresa(p_codigo_empresa numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN EXISTS (SELECT 1 FROM quelt_fis.empresa e WHERE e.codigo_empresa = p_codigo_empresa)
                THEN 1 ELSE 0 END::numeric
$$;

-- d1 - d2 in days (fraction = part of a day).
CREATE OR REPLACE FUNCTION quelt.diferenca_data_hora(d1 timestamp, d2 timestamp) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT (extract(epoch FROM (d1 - d2)) / 86400)::numeric
$$;

-- A difference in days as whole hours, truncated.
CREATE OR REPLACE FUNCTION quelt.horas(p_dias numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT trunc(p_dias * 24)
$$;

-- Session language and number formats: dates as day/month/year.
CREATE OR REPLACE FUNCTION quelt.set_nls_parameters() RETURNS void
LANGUAGE sql AS $$
    SELECT set_config('datestyle', 'ISO, DMY', false);
$$;

-- ---- pkg_erro: operator wording of errors -----------------------------------

-- The message of the first row of quelt.mensagem_erro whose padrao occurs
-- in the raw text (lowest id first); null when none matches.
CREATE OR REPLACE FUNCTION pkg_erro.mensagem_erro(p_erro text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT m.mensagem
      FROM quelt.mensagem_erro m
     WHERE strpos(p_erro, m.padrao) > 0
     ORDER BY m.id_mensagem_erro
     LIMIT 1
$$;

-- ---- pkg_rpl: replication mode ------------------------------------------------

-- Brackets writes that must not be replicated: setting pkg_rpl.replication_mode.
CREATE OR REPLACE FUNCTION pkg_rpl.enable_replication_mode() RETURNS void
LANGUAGE sql AS $$ SELECT set_config('pkg_rpl.replication_mode', '1', false); $$;
CREATE OR REPLACE FUNCTION pkg_rpl.disable_replication_mode() RETURNS void
LANGUAGE sql AS $$ SELECT set_config('pkg_rpl.replication_mode', '0', false); $$;

-- ---- stock units and the product stock ledger ---------------------------------

-- Next box serial for a line / for a reception item: the box number sequence.
CREATE OR REPLACE FUNCTION pkg_lote_entrada.gera_numero_caixa(p_id_linha_producao numeric) RETURNS numeric
LANGUAGE sql AS $$ SELECT nextval('quelt_pcp.sq_numero_caixa')::numeric $$;
CREATE OR REPLACE FUNCTION pkg_item_recepcao_produto.gera_numero_caixa(p_codigo_empresa numeric) RETURNS numeric
LANGUAGE sql AS $$ SELECT nextval('quelt_pcp.sq_numero_caixa')::numeric $$;

-- Posts one stock-unit movement: one row of quelt_ven.conta_corrente_produto.
CREATE OR REPLACE FUNCTION pkg_lote_entrada.incluir_conta_corrente(
    p_data timestamp, p_especie_movimento text, p_id_lote_entrada numeric, p_peso numeric,
    p_sequencial_produto numeric, p_tipo_movimento numeric, p_numero_caixa text,
    p_valor_unitario numeric, p_valor_total numeric, p_quebra numeric, p_codigo_empresa numeric,
    p_id_parametro_lote numeric, p_quantidade numeric, p_id_linha_producao numeric,
    p_codigo_almoxarifado numeric, p_id_item_pedido_lote numeric, p_id_endereco_almoxarifado numeric,
    p_atualiza text, p_historico text) RETURNS void
LANGUAGE sql AS $$
    INSERT INTO quelt_ven.conta_corrente_produto
        (sequencial_conta_corrente, data_digitacao, data_saldo, especie, id_lote_entrada, quantidade2,
         sequencial_produto, codigo_tipo_movimentacao, documento, valor_unitario, valor_total, quebra,
         quantidade, codigo_almoxarifado, id_item_pedido_lote, id_endereco_almoxarifado, historico,
         usuario)
    VALUES (nextval('quelt_ven.sq_conta_corrente_produto'), localtimestamp(0), p_data, p_especie_movimento,
            p_id_lote_entrada, p_peso, p_sequencial_produto, p_tipo_movimento, p_numero_caixa,
            p_valor_unitario, p_valor_total, p_quebra, p_quantidade, p_codigo_almoxarifado,
            nullif(p_id_item_pedido_lote, 0), nullif(p_id_endereco_almoxarifado, 0), p_historico,
            session_user);
$$;

-- ---- production plans -----------------------------------------------------------

-- Status text of a plan: its situacao_tabela_pcp ('Programada', 'Iniciada', ...).
CREATE OR REPLACE FUNCTION pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(p_id_tabela_pcp numeric) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT t.situacao_tabela_pcp FROM quelt_pcp.tabela_pcp t WHERE t.id_tabela_pcp = p_id_tabela_pcp
$$;

-- Status of the plan's history: the situacao of its open history row
-- (data_fim null), else of its latest row; null without history.
CREATE OR REPLACE FUNCTION pkg_historico_horas_tabela_pcp.situacao_historico(p_id_tabela_pcp numeric) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT h.situacao
      FROM quelt_pcp.historico_horas_tabela_pcp h
     WHERE h.id_tabela_pcp = p_id_tabela_pcp
     ORDER BY (h.data_fim IS NULL) DESC, h.data_fim DESC
     LIMIT 1
$$;

-- Switches the plan's entry on or off. A running plan (history 'A' or 'E',
-- listed "Ativa") is stopped: its open row ends now and an open 'S' row
-- with the stop reason begins (listed "Desativada"). A plan that is not
-- running (stopped, or without history) starts: an open row with
-- p_situacao ('A' or 'E') begins. The plan row is locked first, so two
-- terminals switching the same plan at once switch it twice, in turn,
-- never both from the same state.
CREATE OR REPLACE FUNCTION pkg_historico_horas_tabela_pcp.ativa_desativa(
    p_id_tabela_pcp numeric, p_motivo_parada text, p_situacao text) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    v_rodando boolean;
BEGIN
    PERFORM 1 FROM quelt_pcp.tabela_pcp WHERE id_tabela_pcp = p_id_tabela_pcp FOR UPDATE;
    v_rodando := coalesce(pkg_historico_horas_tabela_pcp.situacao_historico(p_id_tabela_pcp) IN ('A', 'E'), false);
    UPDATE quelt_pcp.historico_horas_tabela_pcp
       SET data_fim = localtimestamp(0)
     WHERE id_tabela_pcp = p_id_tabela_pcp AND data_fim IS NULL;
    IF v_rodando THEN
        INSERT INTO quelt_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, motivo_parada)
        VALUES (p_id_tabela_pcp, 'S', localtimestamp(0), p_motivo_parada);
    ELSE
        INSERT INTO quelt_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio)
        VALUES (p_id_tabela_pcp, coalesce(nullif(p_situacao, ''), 'A'), localtimestamp(0));
    END IF;
END
$$;

-- 1 when the plan is visible in the current shift: always.
CREATE OR REPLACE FUNCTION pkg_linha_producao.visualizaopturno(
    p_id_tabela_pcp numeric, p_id_linha_producao numeric, p_tipo text) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT 1::numeric $$;

-- ---- quarters ---------------------------------------------------------------------

-- The automatic quartering of a carcass side, after the station wrote the
-- quarter and its stock unit (the record block of the weighing): nothing is
-- left to generate in this database, so it only insists that the quarter it
-- is told about exists, which catches a call made before the quarter row.
CREATE OR REPLACE FUNCTION pkg_quarteio.gerar_quarteio_automatico(
    p_id_registro_abate numeric, p_banda numeric, p_id_quarteio numeric, p_sequencial_produto numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM quelt_pcp.quarteio q WHERE q.id_quarteio = p_id_quarteio) THEN
        RAISE EXCEPTION 'Quarteio % não existe', p_id_quarteio;
    END IF;
END
$$;

-- Marks the automatic quarters of a carcass side as reversed.
CREATE OR REPLACE FUNCTION pkg_quarteio.estornar_quarteio_automatico(p_id_registro_abate numeric, p_banda numeric) RETURNS void
LANGUAGE sql AS $$
    UPDATE quelt_pcp.quarteio
       SET data_estorno = localtimestamp(0), usuario_estorno = session_user
     WHERE id_registro_abate = p_id_registro_abate AND banda = p_banda AND origem = 'A' AND data_estorno IS NULL;
$$;

-- 1 when the product is quartered automatically (it has a row in the rule
-- table below), else 0. A table, not a session setting, so every terminal
-- gets the same answer.
CREATE TABLE IF NOT EXISTS quelt_pcp.regra_quarteio_automatico (
    sequencial_produto numeric PRIMARY KEY
);
CREATE OR REPLACE FUNCTION pkg_regra_quarteio_automatico.produto_quarteio_automatico(p_sequencial_produto numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN EXISTS (SELECT 1 FROM quelt_pcp.regra_quarteio_automatico r
                              WHERE r.sequencial_produto = p_sequencial_produto)
                THEN 1 ELSE 0 END::numeric
$$;

-- ---- pallets, terminals, weighings ------------------------------------------------

-- Takes a pallet apart: its stock units leave it.
CREATE OR REPLACE FUNCTION pkg_pallet.desmontar_pallet(p_id_pallet numeric, p_origem numeric) RETURNS void
LANGUAGE sql AS $$
    UPDATE quelt_pcp.lote_entrada SET id_pallet = NULL WHERE id_pallet = p_id_pallet;
$$;

-- Stores the serial port found for a scale item.
CREATE OR REPLACE FUNCTION pkg_parametro_balanca_item.setar_porta_serial_balanca(
    p_id_parametro_balanca_item numeric, p_porta text) RETURNS void
LANGUAGE sql AS $$
    UPDATE quelt_pcp.parametro_balanca_item SET porta = p_porta
     WHERE id_parametro_balanca_item = p_id_parametro_balanca_item;
$$;

-- Complementary (hide) record of a weighing: this database keeps no hide
-- records, so nothing is added; a weighing that does not exist (yet) is an
-- error, which catches a call made before the weighing row.
CREATE OR REPLACE FUNCTION pkg_pesagem_desossa.inserir_registro_capote(p_id_pesagem_desossa numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM quelt_pec.pesagem_desossa p WHERE p.id_pesagem_desossa = p_id_pesagem_desossa) THEN
        RAISE EXCEPTION 'Pesagem % não existe', p_id_pesagem_desossa;
    END IF;
END
$$;

-- pkg_pesagem_desossa.incluir_registros_pallet (a stored pallet's weighings)
-- is defined with the scan flow (350), after the numbering it uses.

-- quelt_pec.desclassifica_destino_abate: 301_station_validation.sql.

-- Refreshes a sales-order item after its lots change: nothing to refresh here.
CREATE OR REPLACE FUNCTION pkg_item_pedido_lote.atualiza_item_pedido(p_sequencial_item_pedido numeric) RETURNS void
LANGUAGE sql AS $$ SELECT $$;

-- Stamps the use of a layout.
CREATE OR REPLACE FUNCTION pkg_layout_exp.setar_data_utilizacao(p_id_layout_exp numeric) RETURNS void
LANGUAGE sql AS $$
    UPDATE quelt_ven.layout_exp SET data_utilizacao = localtimestamp(0) WHERE id_layout_exp = p_id_layout_exp;
$$;

-- ---- accounting consistency ---------------------------------------------------------

-- Records the pending accounting inconsistencies: the rows are written by
-- the accounting integration itself, so nothing is left to record here.
CREATE OR REPLACE FUNCTION pkg_inconsistencia_contabil.grava_inconsistencia() RETURNS void
LANGUAGE sql AS $$ SELECT $$;

-- Clears the package state of the consistency report (the module deletes the rows).
CREATE OR REPLACE FUNCTION pkg_inconsistencia_contabil.zera_inconsistencia() RETURNS void
LANGUAGE sql AS $$ SELECT $$;
