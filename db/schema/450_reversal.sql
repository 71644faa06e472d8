-- Reversal of a weighing at the station: the weighing goes with the stock
-- ledger movements posted for it, the raw-material unit it consumed comes
-- back, and an automatic quarter it created is reversed. Re-runnable.

-- The ledger movements a weighing posted, when the ledger numbered them on
-- the weighing itself; cleared before those movements are deleted.
ALTER TABLE quelt_pec.pesagem_desossa ADD COLUMN IF NOT EXISTS sq_conta_corrente_entrada numeric;
ALTER TABLE quelt_pec.pesagem_desossa ADD COLUMN IF NOT EXISTS sq_conta_corrente_saida numeric;

-- A weighing's movements and a traceability label's weighing are looked up
-- by those columns.
CREATE INDEX IF NOT EXISTS ix_conta_corrente_pesagem ON quelt_ven.conta_corrente_produto (id_pesagem_desossa);
CREATE INDEX IF NOT EXISTS ix_pesagem_desossa_etiqueta ON quelt_pec.pesagem_desossa (etiqueta_rastreabilidade);
CREATE INDEX IF NOT EXISTS ix_retorno_lote_lido_ordem
    ON quelt_pec.entrada_desossa_retorno (id_lote_entrada_lido, id_ordem_producao);

-- Reverses one weighing inside the caller's transaction (a hook rack's
-- boxes are reversed one call each, in one transaction, all or none).
--
-- The weighing row is locked first, then the units it touches in id order
-- (the box it consumed and the unit of the quarter it made); the call
-- refuses, changing nothing, when the weighing is no longer there
-- ('NAO_ENCONTRADA', reversed by another station meanwhile), when the box
-- it consumed was shipped or allocated to a sales order since
-- ('EXPEDIDA'), when material of that box was returned to stock in the
-- weighing's order ('RETORNO': the box would come back whole beside the
-- unit of the return; the return is reversed first), or when the unit of
-- the quarter it made was consumed, shipped or allocated since
-- ('QUARTEIO_CONSUMIDO': reversing the quarter would take back stock
-- another weighing already used). Otherwise, in this order:
--   1. a composite product read from another producer's label (a label
--      that is not a traceability label, p_produto_composto = 1): its unit
--      comes back and an input movement mirrors the output the
--      confirmation posted;
--   2. the weighings to remove: this one and, when it consumed a box, every
--      weighing of that box in the same order (a box read twice); exactly
--      their ledger movements are deleted, then the weighings;
--   3. the automatic quarter the weighing made (found by the weighing
--      itself, never through its box: in the reader modes the box is the
--      unit read, and the quarter made has a new unit of its own) is marked
--      reversed, its unit is cancelled and the automatic quartering of its
--      carcass side is reversed. A weighing that made no quarter, of a
--      product quartered automatically, under stock control of the first
--      generation and from a traceability label, a composite product or a
--      deboned box, reverses only the automatic quartering of the side of
--      the quarter its box belongs to (p_id_quarteio; never marked: that
--      quarter was made elsewhere). The carcass and side are the quarter's
--      (the weighing's when there is no quarter), never read from the label
--      text;
--   4. the consumed box comes back (cancelado = 0), unless it is the unit
--      of the quarter just reversed: a reversed quarter's unit stays cancelled.
-- Returns the outcome and whether the product is quartered automatically.
CREATE OR REPLACE FUNCTION pkg_pesagem_desossa.estornar_pesagem(
    p_id_pesagem_desossa numeric,
    p_id_lote_entrada numeric,
    p_etiqueta text,
    p_produto_composto numeric,
    p_especie_movimento text,
    p_peso numeric,
    p_sequencial_produto numeric,
    p_tipo_movimento text,
    p_numero_caixa text,
    p_id_parametro_lote numeric,
    p_quantidade numeric,
    p_id_linha_producao numeric,
    p_codigo_almoxarifado numeric,
    p_desossa numeric,
    p_id_quarteio numeric,
    p_codigo_produto text,
    OUT situacao text,
    OUT quarteio_automatico numeric)
LANGUAGE plpgsql AS $$
DECLARE
    v_ordem numeric;
    v_registro_abate numeric;
    v_banda numeric;
    v_lote numeric := nullif(p_id_lote_entrada, 0);
    v_expedido numeric;
    v_pedido numeric;
    v_pesagens numeric[];
    v_quarteio record;
    v_quarteio_pesagem numeric;
    v_lote_quarteio numeric;
    v_lote_quarteio_estornado numeric;
    v_rastreabilidade boolean := upper(left(coalesce(p_etiqueta, ''), 1)) = 'R';
    v_versao numeric;
BEGIN
    quarteio_automatico := 0;
    SELECT pd.id_ordem_producao, pd.id_registro_abate, pd.banda, pd.id_quarteio
      INTO v_ordem, v_registro_abate, v_banda, v_quarteio_pesagem
      FROM quelt_pec.pesagem_desossa pd
     WHERE pd.id_pesagem_desossa = p_id_pesagem_desossa
       FOR UPDATE;
    IF NOT FOUND THEN
        situacao := 'NAO_ENCONTRADA';
        RETURN;
    END IF;
    IF v_quarteio_pesagem IS NOT NULL THEN
        SELECT q.id_lote_entrada INTO v_lote_quarteio
          FROM quelt_pcp.quarteio q WHERE q.id_quarteio = v_quarteio_pesagem FOR UPDATE;
    END IF;
    PERFORM 1 FROM quelt_pcp.lote_entrada le
      WHERE le.id_lote_entrada IN (v_lote, v_lote_quarteio)
      ORDER BY le.id_lote_entrada
        FOR UPDATE;
    IF v_lote_quarteio IS DISTINCT FROM v_lote AND EXISTS (
           SELECT 1 FROM quelt_pcp.lote_entrada le
            WHERE le.id_lote_entrada = v_lote_quarteio
              AND (coalesce(le.cancelado, 0) <> 0 OR coalesce(le.expedido, 0) <> 0 OR le.id_item_pedido_lote IS NOT NULL
                   OR EXISTS (SELECT 1 FROM quelt_pec.pesagem_desossa x WHERE x.id_lote_entrada = le.id_lote_entrada))) THEN
        situacao := 'QUARTEIO_CONSUMIDO';
        RETURN;
    END IF;
    IF v_lote IS NOT NULL THEN
        SELECT coalesce(le.expedido, 0), le.id_item_pedido_lote INTO v_expedido, v_pedido
          FROM quelt_pcp.lote_entrada le
         WHERE le.id_lote_entrada = v_lote
           FOR UPDATE;
        IF FOUND AND (v_expedido = 1 OR v_pedido IS NOT NULL) THEN
            situacao := 'EXPEDIDA';
            RETURN;
        END IF;
        IF EXISTS (SELECT 1 FROM quelt_pec.entrada_desossa_retorno r
                    WHERE r.id_lote_entrada_lido = v_lote AND r.id_ordem_producao = v_ordem) THEN
            situacao := 'RETORNO';
            RETURN;
        END IF;
    END IF;

    -- 1. The composite product.
    IF NOT v_rastreabilidade AND p_produto_composto = 1 AND v_lote IS NOT NULL THEN
        UPDATE quelt_pcp.lote_entrada SET cancelado = 0 WHERE id_lote_entrada = v_lote;
        PERFORM pkg_lote_entrada.incluir_conta_corrente(
            localtimestamp(0), p_especie_movimento, v_lote, p_peso, p_sequencial_produto,
            CAST(nullif(trim(p_tipo_movimento), '') AS numeric), p_numero_caixa, 0, 0, 0, pkg_quelt.get_empresa(),
            p_id_parametro_lote, p_quantidade, p_id_linha_producao, p_codigo_almoxarifado, 0, 0, 'E', NULL);
    END IF;

    -- 2. The weighings and exactly their movements.
    SELECT array_agg(pd.id_pesagem_desossa ORDER BY pd.id_pesagem_desossa) INTO v_pesagens
      FROM (SELECT x.id_pesagem_desossa
              FROM quelt_pec.pesagem_desossa x
             WHERE x.id_pesagem_desossa = p_id_pesagem_desossa
                OR (v_lote IS NOT NULL AND x.id_lote_entrada = v_lote AND x.id_ordem_producao = v_ordem)
               FOR UPDATE) pd;
    UPDATE quelt_pec.pesagem_desossa
       SET sq_conta_corrente_entrada = NULL, sq_conta_corrente_saida = NULL
     WHERE id_pesagem_desossa = ANY (v_pesagens)
       AND (sq_conta_corrente_entrada IS NOT NULL OR sq_conta_corrente_saida IS NOT NULL);
    DELETE FROM quelt_ven.conta_corrente_produto WHERE id_pesagem_desossa = ANY (v_pesagens) AND operacao = 'S';
    DELETE FROM quelt_ven.conta_corrente_produto WHERE id_pesagem_desossa = ANY (v_pesagens) AND operacao = 'E';
    DELETE FROM quelt_ven.conta_corrente_produto WHERE id_pesagem_desossa = ANY (v_pesagens);
    DELETE FROM quelt_pec.pesagem_desossa WHERE id_pesagem_desossa = ANY (v_pesagens);

    -- 3. The automatic quarter.
    IF (SELECT max(trim(c.gerar_estoque_abate)) FROM quelt.config_quelt c) = 'X' THEN
        quarteio_automatico := coalesce(pkg_regra_quarteio_automatico.produto_quarteio_automatico(
            (SELECT p.sequencial_produto FROM quelt_ven.produto p
              WHERE trim(p.codigo_produto) = trim(p_codigo_produto)
              ORDER BY p.sequencial_produto LIMIT 1)), 0);
    END IF;
    SELECT coalesce(max(c.versao_controle_estoque), 1) INTO v_versao FROM quelt.config_quelt c;
    IF v_quarteio_pesagem IS NOT NULL
       OR (quarteio_automatico = 1 AND v_versao = 1
           AND (v_rastreabilidade OR p_produto_composto = 1 OR p_desossa = 1)) THEN
        SELECT q.id_quarteio, q.origem, q.id_registro_abate, q.banda, q.id_lote_entrada, q.data_estorno
          INTO v_quarteio
          FROM quelt_pcp.quarteio q
         WHERE q.id_quarteio = coalesce(v_quarteio_pesagem, nullif(p_id_quarteio, 0))
           FOR UPDATE;
        IF FOUND THEN
            IF v_quarteio.id_quarteio = v_quarteio_pesagem THEN
                UPDATE quelt_pcp.quarteio
                   SET data_estorno = localtimestamp(0), usuario_estorno = trim(session_user)
                 WHERE id_quarteio = v_quarteio.id_quarteio AND data_estorno IS NULL;
                v_lote_quarteio_estornado := v_quarteio.id_lote_entrada;
            END IF;
            v_registro_abate := v_quarteio.id_registro_abate;
            v_banda := v_quarteio.banda;
        END IF;
        IF v_registro_abate IS NOT NULL AND v_banda IS NOT NULL THEN
            PERFORM pkg_quarteio.estornar_quarteio_automatico(v_registro_abate, v_banda);
        END IF;
        IF v_lote_quarteio_estornado IS NOT NULL THEN
            UPDATE quelt_pcp.lote_entrada
               SET cancelado = 1, data_cancelamento = coalesce(data_cancelamento, current_date),
                   usuario_cancelamento = coalesce(usuario_cancelamento, trim(session_user))
             WHERE id_lote_entrada = v_lote_quarteio_estornado;
        END IF;
    END IF;

    -- 4. The consumed box comes back.
    IF v_lote IS NOT NULL AND v_lote IS DISTINCT FROM v_lote_quarteio_estornado THEN
        UPDATE quelt_pcp.lote_entrada
           SET cancelado = 0, data_cancelamento = NULL, usuario_cancelamento = NULL
         WHERE id_lote_entrada = v_lote;
    END IF;
    situacao := 'ESTORNADA';
END
$$;
