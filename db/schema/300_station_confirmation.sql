-- The confirmation of a box at the weighing station: numbering of the
-- weighings, the record block of one unit, and the columns and routines it
-- reads. Re-runnable.

-- ---- column types the confirmation settles ----------------------------------

-- The day-start hour is "HH24:MI" text (a movement recorded before it
-- belongs to the previous day). Earlier scripts made it a number of hours:
-- 6 becomes '06:00', 6.5 '06:30'.
DO $$
BEGIN
    IF (SELECT data_type FROM information_schema.columns
         WHERE table_schema = 'quelt_pcp' AND table_name = 'parametros' AND column_name = 'hora_inicio_dia') = 'numeric' THEN
        ALTER TABLE quelt_pcp.parametros ALTER COLUMN hora_inicio_dia TYPE varchar(5)
            USING CASE WHEN hora_inicio_dia IS NULL OR hora_inicio_dia < 0 OR hora_inicio_dia >= 24 THEN NULL
                       ELSE to_char(make_time(trunc(hora_inicio_dia)::int,
                                              round((hora_inicio_dia - trunc(hora_inicio_dia)) * 60)::int, 0), 'HH24:MI')
                  END;
    END IF;
END
$$;

-- DATA_ABATE_MERCADO_DESTINO is a switch: 1 = the destination market decides
-- whether raw material must share the order's slaughter date.
DO $$
BEGIN
    IF (SELECT data_type FROM information_schema.columns
         WHERE table_schema = 'quelt_pcp' AND table_name = 'parametros'
           AND column_name = 'data_abate_mercado_destino') LIKE 'timestamp%' THEN
        ALTER TABLE quelt_pcp.parametros ALTER COLUMN data_abate_mercado_destino TYPE smallint
            USING CASE WHEN data_abate_mercado_destino IS NULL THEN NULL ELSE 1 END;
    END IF;
END
$$;

-- GERAR_ESTOQUE_ABATE is a letter flag ('X' = automatic quarters generate stock).
DO $$
BEGIN
    IF (SELECT data_type FROM information_schema.columns
         WHERE table_schema = 'quelt' AND table_name = 'config_quelt' AND column_name = 'gerar_estoque_abate') = 'smallint' THEN
        ALTER TABLE quelt.config_quelt ALTER COLUMN gerar_estoque_abate TYPE varchar(10) USING gerar_estoque_abate::text;
    END IF;
END
$$;

-- The individual and collective packagings of a product are weights in
-- kilograms (the box's packaging tare is individual x pieces + collective).
DO $$
BEGIN
    IF (SELECT data_type FROM information_schema.columns
         WHERE table_schema = 'quelt_ven' AND table_name = 'produto' AND column_name = 'embalagem_individual') = 'smallint' THEN
        ALTER TABLE quelt_ven.produto ALTER COLUMN embalagem_individual TYPE numeric;
        ALTER TABLE quelt_ven.produto ALTER COLUMN embalagem_coletiva TYPE numeric;
    END IF;
END
$$;

-- ---- numbering ------------------------------------------------------------------

-- An order's weighings are numbered 1, 2, 3 ... and the database itself
-- refuses a second weighing with a number already taken. Duplicates left by
-- earlier versions must be renumbered before this runs; the script stops
-- here rather than choose which row keeps its number.
CREATE UNIQUE INDEX IF NOT EXISTS ux_pesagem_desossa_ordem_numero
    ON quelt_pec.pesagem_desossa (id_ordem_producao, numero);
-- The unique index serves every lookup the plain one did.
DROP INDEX IF EXISTS quelt_pec.ix_pesagem_desossa_ordem_numero;

-- The number of the next weighing of an order (its highest number + 1, or
-- 1), with the order's row locked until the transaction ends: stations
-- weighing into the same order at the same moment number one after the
-- other, never both from the same maximum. The lock does not block the
-- weighings' reference to the order (FOR NO KEY UPDATE). Raises when the
-- order does not exist.
CREATE OR REPLACE FUNCTION pkg_pesagem_desossa.proximo_numero(p_id_ordem_producao numeric) RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
    v_numero numeric;
BEGIN
    PERFORM 1 FROM quelt_pcp.ordem_producao WHERE id_ordem_producao = p_id_ordem_producao FOR NO KEY UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Ordem de produção % não existe', p_id_ordem_producao USING ERRCODE = '23503';
    END IF;
    SELECT coalesce(max(numero), 0) + 1 INTO v_numero
      FROM quelt_pec.pesagem_desossa
     WHERE id_ordem_producao = p_id_ordem_producao;
    RETURN v_numero;
END
$$;

-- ---- packaging tares ----------------------------------------------------------------

-- Gross weight of a product's box: the net weight plus the individual
-- packaging per piece, the collective packaging per box and the box's own
-- packaging (quelt_ven.embalagem of the product) per box. With a net weight
-- of 0 it is the box's whole tare. Null for an unknown product.
CREATE OR REPLACE FUNCTION quelt_ven.peso_bruto_produto(
    p_sequencial_produto numeric, p_peso numeric, p_qtd_pc numeric, p_qtd_cx numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(p_peso, 0)
           + coalesce(p.embalagem_individual, 0) * coalesce(p_qtd_pc, 0)
           + coalesce(p.embalagem_coletiva, 0) * coalesce(p_qtd_cx, 0)
           + coalesce(e.peso, 0) * coalesce(p_qtd_cx, 0)
      FROM quelt_ven.produto p
      LEFT JOIN quelt_ven.embalagem e ON e.id_embalagem = p.id_embalagem
     WHERE p.sequencial_produto = p_sequencial_produto
$$;

-- ---- the record block of one unit -------------------------------------------------

-- The automatic quarter a weighing made: its reversal reverses exactly that
-- quarter (in the reader modes the weighing's unit is the box read, not the
-- quarter's own new unit). Weighings recorded before the column: in the
-- scale and manual modes the weighing's unit is the unit of the quarter it
-- made.
ALTER TABLE quelt_pec.pesagem_desossa ADD COLUMN IF NOT EXISTS id_quarteio numeric;
UPDATE quelt_pec.pesagem_desossa pd
   SET id_quarteio = q.id_quarteio
  FROM quelt_pcp.quarteio q
 WHERE pd.id_quarteio IS NULL AND q.id_lote_entrada = pd.id_lote_entrada AND q.origem = 'D'
   AND coalesce(pd.forma_entrada, 'B') IN ('B', 'M');

-- Records one unit of a confirmed box, in this order, inside the caller's
-- transaction (one call per unit):
--   1. a composite product read from another producer's label: its stock
--      unit is cancelled and its movement posted to the stock ledger;
--   2. an automatic quarter (p_insere_quarteio = 1): the quarter row, its new
--      stock unit (p_id_lote_entrada_novo, an id of its own) linked to it,
--      and the automatic quartering; or, for a hook rack read label by label
--      (p_atualiza_tara_gancheira = 1), the read unit's total tare;
--   3. the weighing row, numbered on in its order under the order's lock
--      (pkg_pesagem_desossa.proximo_numero), naming the quarter it made;
--   4. the consumption of the raw-material unit p_id_lote_entrada (none when
--      null), with replication mode on and the package variable
--      pkg_lote_entrada.v_setando_expedido_cancelado at 1 while it is
--      cancelled, both set back on every way out.
-- With p_consome_disponivel the unit must still be live (not cancelled, not
-- shipped) when this unit starts: a box another station consumed meanwhile
-- is refused ('Etiqueta já lida na Desossa!'), and its row stays locked
-- until the transaction ends, so two stations never consume one box.
-- DATA_MOVIMENTO is the server's time of this call; with
-- p_aplica_inicio_dia it is one day back when the call comes before the
-- company's day-start hour p_hora_inicio_dia ("HH24:MI"; anything else
-- means no day start). Returns the weighing's NUMERO.
CREATE OR REPLACE FUNCTION pkg_pesagem_desossa.grava_pesagem_desossa(
    p_id_pesagem_desossa numeric,
    p_id_ordem_producao numeric,
    p_sequencial_produto numeric,
    p_peso numeric,
    p_usuario text DEFAULT NULL,
    p_forma_entrada text DEFAULT NULL,
    p_nome_terminal text DEFAULT NULL,
    p_aplica_inicio_dia boolean DEFAULT false,
    p_hora_inicio_dia text DEFAULT NULL,
    p_id_parametro_lote numeric DEFAULT NULL,
    p_id_local_producao numeric DEFAULT NULL,
    p_id_lote_entrada numeric DEFAULT NULL,
    p_consome_disponivel boolean DEFAULT false,
    p_id_endereco_almoxarifado numeric DEFAULT NULL,
    p_id_registro_abate numeric DEFAULT NULL,
    p_etiqueta_rastreabilidade text DEFAULT NULL,
    p_banda numeric DEFAULT NULL,
    p_id_qualidade_carcaca numeric DEFAULT NULL,
    p_id_tipificacao_gado numeric DEFAULT NULL,
    p_id_especie_gado numeric DEFAULT NULL,
    p_tara_gancheira numeric DEFAULT NULL,
    p_tara_carretilha numeric DEFAULT NULL,
    p_tara_gancheira_produto numeric DEFAULT NULL,
    p_tara_carretilha_produto numeric DEFAULT NULL,
    p_tara_balancim numeric DEFAULT NULL,
    p_id_recipiente_industrial numeric DEFAULT NULL,
    p_peso_recipiente numeric DEFAULT NULL,
    p_qtde_vara numeric DEFAULT NULL,
    p_tara_total_vara numeric DEFAULT NULL,
    p_atualiza_tara_gancheira numeric DEFAULT 0,
    p_insere_quarteio numeric DEFAULT 0,
    p_id_quarteio numeric DEFAULT NULL,
    p_id_lote_entrada_novo numeric DEFAULT NULL,
    p_numero_caixa text DEFAULT NULL,
    p_codigo_almoxarifado numeric DEFAULT NULL,
    p_id_carcaca_pesagem numeric DEFAULT NULL,
    p_tara numeric DEFAULT NULL,
    p_id_linha_producao numeric DEFAULT NULL,
    p_forma_pesagem text DEFAULT NULL,
    p_tipo_peca numeric DEFAULT NULL,
    p_tipo_movimento text DEFAULT NULL,
    p_especie_movimento text DEFAULT NULL,
    p_data_validade timestamp DEFAULT NULL,
    p_quantidade numeric DEFAULT NULL,
    p_tipo_embalagem text DEFAULT NULL,
    p_tara_embalagem numeric DEFAULT NULL,
    p_tara_total numeric DEFAULT NULL,
    p_tara_caixa numeric DEFAULT NULL,
    p_codigo_sif text DEFAULT NULL,
    p_id_tabela_pcp_tendal numeric DEFAULT NULL,
    p_id_endereco_almoxarifado_abate numeric DEFAULT NULL,
    p_produto_composto numeric DEFAULT 0,
    p_id_lote_entrada_composto numeric DEFAULT NULL,
    p_especie_movimento_composicao text DEFAULT NULL,
    p_numero_caixa_composicao text DEFAULT NULL,
    p_tipo_movimento_composicao text DEFAULT NULL,
    p_peso_composicao numeric DEFAULT NULL,
    p_id_parametro_lote_composicao numeric DEFAULT NULL,
    p_quantidade_composicao numeric DEFAULT NULL,
    p_id_linha_producao_composicao numeric DEFAULT NULL,
    p_codigo_almoxarifado_composicao numeric DEFAULT NULL)
RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
    v_numero numeric;
    v_cancelado numeric;
    v_expedido numeric;
    v_agora timestamp(0) := localtimestamp(0);
    v_data_movimento timestamp(0);
    v_endereco numeric := coalesce(p_id_endereco_almoxarifado_abate, p_id_endereco_almoxarifado);
BEGIN
    IF p_id_lote_entrada IS NOT NULL AND p_consome_disponivel THEN
        SELECT coalesce(le.cancelado, 0), coalesce(le.expedido, 0) INTO v_cancelado, v_expedido
          FROM quelt_pcp.lote_entrada le
         WHERE le.id_lote_entrada = p_id_lote_entrada
           FOR UPDATE;
        IF NOT FOUND OR v_cancelado = 1 OR v_expedido = 1 THEN
            RAISE EXCEPTION 'Etiqueta já lida na Desossa!' USING ERRCODE = 'P0001';
        END IF;
    END IF;

    -- 1. The composite product read from another producer's label.
    IF p_produto_composto = 1 THEN
        UPDATE quelt_pcp.lote_entrada SET cancelado = 1 WHERE id_lote_entrada = p_id_lote_entrada_composto;
        PERFORM pkg_lote_entrada.incluir_conta_corrente(
            v_agora, p_especie_movimento_composicao, p_id_lote_entrada_composto, p_peso_composicao,
            p_sequencial_produto, CAST(nullif(trim(p_tipo_movimento_composicao), '') AS numeric),
            p_numero_caixa_composicao, 0, 0, 0, pkg_quelt.get_empresa(), p_id_parametro_lote_composicao,
            p_quantidade_composicao, p_id_linha_producao_composicao, p_codigo_almoxarifado_composicao, 0, 0, 'S', NULL);
    END IF;

    -- 2. The automatic quarter and its new stock unit, or the hook rack's tare.
    IF p_insere_quarteio = 1 THEN
        INSERT INTO quelt_pcp.quarteio
            (id_quarteio, codigo_almoxarifado, id_endereco_almoxarifado, sequencial_produto, id_carcaca_pesagem,
             data_movimentacao, peso, tara, usuario_criacao, id_linha_producao, forma_pesagem, tipo_peca,
             id_registro_abate, banda, origem, nome_terminal, id_tabela_pcp)
        VALUES (p_id_quarteio, p_codigo_almoxarifado, v_endereco, p_sequencial_produto, p_id_carcaca_pesagem,
                v_agora, p_peso, p_tara, trim(session_user), p_id_linha_producao, p_forma_pesagem, p_tipo_peca,
                p_id_registro_abate, p_banda, 'D', p_nome_terminal, p_id_tabela_pcp_tendal);
        INSERT INTO quelt_pcp.lote_entrada
            (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso, tipo_movimento,
             especie_movimento, data_validade, quantidade, tipo_embalagem, tara_total, reimpressao, producao,
             reprocessamento, tara_embalagem, tara_caixa, data_impressa, codigo_sif, codigo_almoxarifado,
             id_endereco_almoxarifado, quarteio, desossa, origem, data_etiqueta, nome_terminal, id_tabela_pcp,
             liberado)
        VALUES (p_id_lote_entrada_novo, p_numero_caixa, current_date, p_sequencial_produto, p_peso, p_tipo_movimento,
                p_especie_movimento, date_trunc('day', p_data_validade), p_quantidade, p_tipo_embalagem,
                p_tara_total, 0, 1, 0, p_tara_embalagem, p_tara_caixa, current_date, p_codigo_sif,
                p_codigo_almoxarifado, v_endereco, 1, 1, 'QA', v_agora, p_nome_terminal, p_id_tabela_pcp_tendal, 0);
        UPDATE quelt_pcp.quarteio SET id_lote_entrada = p_id_lote_entrada_novo WHERE id_quarteio = p_id_quarteio;
        PERFORM pkg_quarteio.gerar_quarteio_automatico(p_id_registro_abate, p_banda, p_id_quarteio,
                                                        p_sequencial_produto);
    ELSIF p_atualiza_tara_gancheira = 1 THEN
        UPDATE quelt_pcp.lote_entrada SET tara_total = coalesce(p_tara_gancheira, 0)
         WHERE id_lote_entrada = p_id_lote_entrada;
    END IF;

    -- 3. The weighing.
    v_data_movimento := v_agora;
    IF p_aplica_inicio_dia AND trim(coalesce(p_hora_inicio_dia, '')) ~ '^([01]?[0-9]|2[0-3]):[0-5][0-9]$'
       AND CAST(v_agora AS time) < CAST(trim(p_hora_inicio_dia) AS time) THEN
        v_data_movimento := v_agora - interval '1 day';
    END IF;
    v_numero := pkg_pesagem_desossa.proximo_numero(p_id_ordem_producao);
    INSERT INTO quelt_pec.pesagem_desossa
        (numero, peso, id_pesagem_desossa, id_ordem_producao, id_qualidade_carcaca, id_tipificacao_gado,
         id_especie_gado, usuario, sequencial_produto, id_parametro_lote, data_movimento, id_local_producao,
         forma_entrada, id_lote_entrada, id_endereco_almoxarifado, id_registro_abate, etiqueta_rastreabilidade,
         banda, tara_gancheira, tara_carretilha, tara_gancheira_produto, tara_carretilha_produto, nome_terminal,
         id_recipiente_industrial, peso_recipiente, qtde_vara, tara_total_vara, tara_balancim, id_quarteio)
    VALUES (v_numero, p_peso, p_id_pesagem_desossa, p_id_ordem_producao, p_id_qualidade_carcaca, p_id_tipificacao_gado,
            p_id_especie_gado, p_usuario, p_sequencial_produto, p_id_parametro_lote, v_data_movimento,
            p_id_local_producao, coalesce(p_forma_entrada, 'B'), p_id_lote_entrada, p_id_endereco_almoxarifado,
            p_id_registro_abate, p_etiqueta_rastreabilidade, p_banda, coalesce(p_tara_gancheira, 0),
            coalesce(p_tara_carretilha, 0), coalesce(p_tara_gancheira_produto, 0),
            coalesce(p_tara_carretilha_produto, 0), p_nome_terminal, p_id_recipiente_industrial, p_peso_recipiente,
            p_qtde_vara, p_tara_total_vara, p_tara_balancim,
            CASE WHEN p_insere_quarteio = 1 THEN p_id_quarteio END);

    -- 4. The consumption of the raw-material unit.
    IF p_id_lote_entrada IS NOT NULL THEN
        BEGIN
            PERFORM pkg_rpl.enable_replication_mode();
            PERFORM set_config('pkg_lote_entrada.v_setando_expedido_cancelado', '1', false);
            UPDATE quelt_pcp.lote_entrada
               SET data_cancelamento = current_date, usuario_cancelamento = trim(session_user), cancelado = 1
             WHERE id_lote_entrada = p_id_lote_entrada;
            PERFORM pkg_rpl.disable_replication_mode();
            PERFORM set_config('pkg_lote_entrada.v_setando_expedido_cancelado', '0', false);
        EXCEPTION WHEN OTHERS THEN
            PERFORM pkg_rpl.disable_replication_mode();
            PERFORM set_config('pkg_lote_entrada.v_setando_expedido_cancelado', '0', false);
            RAISE;
        END;
    END IF;
    RETURN v_numero;
END
$$;
