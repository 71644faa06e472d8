-- Raw material read at the weighing station: the weighings of a stored
-- pallet, and the re-split of the boxes of a group weighed by lot.
-- Re-runnable.

-- How a product moves in production is a letter ("M": by hand, never by a
-- label). Earlier scripts made it a number.
DO $$
BEGIN
    IF (SELECT data_type FROM information_schema.columns
         WHERE table_schema = 'quelt_ven' AND table_name = 'produto' AND column_name = 'movimentacao_producao') = 'smallint' THEN
        ALTER TABLE quelt_ven.produto ALTER COLUMN movimentacao_producao TYPE varchar(10) USING movimentacao_producao::text;
    END IF;
END
$$;

-- Locks the stock units of a group (FOR UPDATE, as a box's consumption
-- does), then the rows of the orders its units go to, each in ascending id
-- order: units before orders, as a box read alone takes them, so a group
-- and a box never wait for each other in a circle.
CREATE OR REPLACE FUNCTION pkg_pesagem_desossa.trava_grupo(p_unidades numeric[], p_ordens numeric[]) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM 1 FROM quelt_pcp.lote_entrada le
      WHERE le.id_lote_entrada = ANY (p_unidades)
      ORDER BY le.id_lote_entrada
        FOR UPDATE;
    PERFORM pkg_pesagem_desossa.trava_ordens(p_ordens);
END
$$;

-- Locks the rows of the given production orders in ascending id order
-- (FOR NO KEY UPDATE, as the numbering of weighings does) until the
-- transaction ends. A group whose units go to several orders takes them
-- all here before its first unit: two stations recording groups that
-- span the same orders then wait for each other instead of deadlocking
-- (each would otherwise lock them unit by unit, in its own order).
CREATE OR REPLACE FUNCTION pkg_pesagem_desossa.trava_ordens(p_ids numeric[]) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_travadas integer;
BEGIN
    PERFORM 1 FROM quelt_pcp.ordem_producao o
      WHERE o.id_ordem_producao = ANY (p_ids)
      ORDER BY o.id_ordem_producao
        FOR NO KEY UPDATE;
    GET DIAGNOSTICS v_travadas = ROW_COUNT;
    RETURN v_travadas;
END
$$;

-- Writes one weighing row for every stock unit of the pallet that has no
-- weighing yet, at the unit's stored weight as for a box read alone (the
-- reel's tare is recorded, not taken off a labelled box), under the first order of the plan that has the unit's
-- product, numbered on in that order under the order's lock
-- (pkg_pesagem_desossa.proximo_numero, as every writer of weighings), and
-- consumes the unit as the weighing of a box does. Runs inside the caller's
-- transaction. Raises when a unit has no such order, or when a unit is no
-- longer live (another station consumed or shipped it meanwhile: its row is
-- locked until the transaction ends, so two stations never take one unit).
-- Its units are locked first, then the orders they go to, each in ascending
-- id order (trava_ordens): units before orders, as a box read alone takes
-- them, so a pallet and a box never wait for each other in a circle.
-- Returns how many weighings it wrote.
DROP FUNCTION IF EXISTS pkg_pesagem_desossa.incluir_registros_pallet(numeric, numeric, numeric, numeric, numeric, numeric, text, numeric);
CREATE OR REPLACE FUNCTION pkg_pesagem_desossa.incluir_registros_pallet(
    p_id_pallet numeric, p_id_tabela_pcp numeric, p_id_tipificacao_gado numeric, p_id_especie_gado numeric,
    p_id_qualidade_carcaca numeric, p_id_endereco numeric, p_nome_terminal text, p_tara numeric) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    unit record;
    v_ordem numeric;
    v_escritas integer := 0;
BEGIN
    PERFORM 1 FROM quelt_pcp.lote_entrada le
      WHERE le.id_pallet = p_id_pallet
      ORDER BY le.id_lote_entrada
        FOR NO KEY UPDATE;
    PERFORM pkg_pesagem_desossa.trava_ordens(ARRAY(
        SELECT min(o.id_ordem_producao)
          FROM quelt_pcp.ordem_producao o
          JOIN quelt_pcp.lote_entrada le ON le.sequencial_produto = o.sequencial_produto
         WHERE o.id_tabela_pcp = p_id_tabela_pcp AND le.id_pallet = p_id_pallet
         GROUP BY le.sequencial_produto));
    FOR unit IN
        SELECT le.* FROM quelt_pcp.lote_entrada le
         WHERE le.id_pallet = p_id_pallet
           AND NOT EXISTS (SELECT 1 FROM quelt_pec.pesagem_desossa pd WHERE pd.id_lote_entrada = le.id_lote_entrada)
         ORDER BY le.id_lote_entrada
           FOR NO KEY UPDATE OF le
    LOOP
        IF coalesce(unit.cancelado, 0) <> 0 OR coalesce(unit.expedido, 0) <> 0 THEN
            RAISE EXCEPTION 'Etiqueta % do pallet % já foi consumida ou expedida', unit.numero_caixa, p_id_pallet
                USING ERRCODE = '23514';
        END IF;
        SELECT min(o.id_ordem_producao) INTO v_ordem
          FROM quelt_pcp.ordem_producao o
         WHERE o.id_tabela_pcp = p_id_tabela_pcp AND o.sequencial_produto = unit.sequencial_produto;
        IF v_ordem IS NULL THEN
            RAISE EXCEPTION 'Produto % do pallet % sem ordem de produção', unit.sequencial_produto, p_id_pallet;
        END IF;
        INSERT INTO quelt_pec.pesagem_desossa
            (id_pesagem_desossa, id_ordem_producao, numero, id_lote_entrada, sequencial_produto, peso,
             quantidade, id_tipificacao_gado, id_especie_gado, id_qualidade_carcaca, id_endereco_almoxarifado,
             nome_terminal, tara_media, data_movimento, usuario, forma_entrada)
        VALUES (nextval('quelt_pec.sq_pesagem_desossa'), v_ordem, pkg_pesagem_desossa.proximo_numero(v_ordem),
                unit.id_lote_entrada, unit.sequencial_produto, coalesce(unit.peso, 0),
                coalesce(unit.quantidade, 1), p_id_tipificacao_gado, p_id_especie_gado, p_id_qualidade_carcaca,
                p_id_endereco, p_nome_terminal, p_tara, localtimestamp(0), session_user, 'L');
        UPDATE quelt_pcp.lote_entrada
           SET cancelado = 1, data_cancelamento = current_date, usuario_cancelamento = trim(session_user)
         WHERE id_lote_entrada = unit.id_lote_entrada;
        v_escritas := v_escritas + 1;
    END LOOP;
    RETURN v_escritas;
END
$$;

-- The ledger movement of a new box of a re-split: a copy of the first
-- movement of the box it replaces (p_modelo; none when that box had none),
-- for one unit of the new box's weight, under the new box's number.
CREATE OR REPLACE FUNCTION pkg_pesagem_desossa.copia_movimento_caixa(
    p_modelo quelt_ven.conta_corrente_produto, p_id_lote_entrada numeric, p_numero_caixa text, p_peso numeric)
    RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    IF p_modelo.sequencial_conta_corrente IS NULL THEN
        RETURN;
    END IF;
    p_modelo.sequencial_conta_corrente := nextval('quelt_ven.sq_conta_corrente_produto');
    p_modelo.quantidade := p_peso;
    p_modelo.quantidade2 := 1;
    p_modelo.historico := p_numero_caixa;
    p_modelo.usuario := trim(session_user);
    p_modelo.id_lote_entrada := p_id_lote_entrada;
    INSERT INTO quelt_ven.conta_corrente_produto SELECT p_modelo.*;
END
$$;

-- Locks the boxes of a group to be re-split, in id order, and re-checks
-- them under the lock: each listed once, still there, live (not cancelled,
-- not shipped) and consumed by no weighing. Another station that consumed,
-- shipped or re-split any of them meanwhile has its change seen here, so
-- the whole re-split is refused and nothing changes; of two stations
-- re-splitting the same group one wins and the other is told. Returns the
-- boxes' total weight.
CREATE OR REPLACE FUNCTION pkg_pesagem_desossa.trava_caixas_reparte(p_ids numeric[]) RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
    v_vivas integer;
    v_total numeric;
BEGIN
    IF coalesce(cardinality(p_ids), 0) = 0
       OR (SELECT count(DISTINCT x) FROM unnest(p_ids) x) <> cardinality(p_ids) THEN
        RAISE EXCEPTION 'Etiquetas do agrupamento inválidas' USING ERRCODE = '23514';
    END IF;
    PERFORM 1 FROM quelt_pcp.lote_entrada le
      WHERE le.id_lote_entrada = ANY (p_ids)
      ORDER BY le.id_lote_entrada
        FOR UPDATE;
    -- A statement of its own: it sees what the stations it waited for committed.
    SELECT count(*), sum(coalesce(le.peso, 0)) INTO v_vivas, v_total
      FROM quelt_pcp.lote_entrada le
     WHERE le.id_lote_entrada = ANY (p_ids)
       AND coalesce(le.cancelado, 0) = 0 AND coalesce(le.expedido, 0) = 0
       AND NOT EXISTS (SELECT 1 FROM quelt_pec.pesagem_desossa pd WHERE pd.id_lote_entrada = le.id_lote_entrada);
    IF v_vivas <> cardinality(p_ids) THEN
        RAISE EXCEPTION 'Etiquetas do agrupamento já consumidas, expedidas ou repartidas por outro terminal. Leia o agrupamento novamente.'
            USING ERRCODE = '23514';
    END IF;
    RETURN v_total;
END
$$;

-- Deletes the boxes of a re-split locked and checked by
-- trava_caixas_reparte, with the same conditions in the statement.
CREATE OR REPLACE FUNCTION pkg_pesagem_desossa.exclui_caixas_reparte(p_ids numeric[]) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    v_excluidas integer;
BEGIN
    DELETE FROM quelt_pec.pesagem_desossa_saida_auto WHERE id_lote_entrada = ANY (p_ids);
    DELETE FROM quelt_pcp.lote_entrada le
     WHERE le.id_lote_entrada = ANY (p_ids)
       AND coalesce(le.cancelado, 0) = 0 AND coalesce(le.expedido, 0) = 0;
    GET DIAGNOSTICS v_excluidas = ROW_COUNT;
    IF v_excluidas <> cardinality(p_ids) THEN
        RAISE EXCEPTION 'Etiquetas do agrupamento já consumidas, expedidas ou repartidas por outro terminal. Leia o agrupamento novamente.'
            USING ERRCODE = '23514';
    END IF;
END
$$;

-- The boxes of a group weighed by lot are replaced by a box of the weight
-- weighed (p_id_novo, p_novo_peso) and, when they held more, a box of the
-- rest that stays in stock. The new boxes copy the box with the highest id
-- of those consumed; the automatic-output links and the first ledger
-- movement of that box follow the new boxes. The boxes are locked and
-- re-checked first (trava_caixas_reparte): raises, changing nothing, when a
-- box is no longer live or p_novo_peso is not within (0, total].
CREATE OR REPLACE FUNCTION pkg_pesagem_desossa.reparte_lote_entrada(
    p_ids numeric[], p_id_novo numeric, p_novo_peso numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    v_modelo quelt_pcp.lote_entrada%ROWTYPE;
    v_total numeric;
    v_conta quelt_ven.conta_corrente_produto%ROWTYPE;
    v_links numeric[];
    v_novos numeric[] := ARRAY[p_id_novo];
    v_pesos numeric[] := ARRAY[p_novo_peso];
    v_novo quelt_pcp.lote_entrada%ROWTYPE;
    i integer;
BEGIN
    v_total := pkg_pesagem_desossa.trava_caixas_reparte(p_ids);
    IF p_novo_peso <= 0 OR p_novo_peso > v_total THEN
        RAISE EXCEPTION 'Peso % fora do peso das etiquetas (%)', p_novo_peso, v_total USING ERRCODE = '23514';
    END IF;
    SELECT le.* INTO v_modelo FROM quelt_pcp.lote_entrada le
     WHERE le.id_lote_entrada = ANY (p_ids) ORDER BY le.id_lote_entrada DESC LIMIT 1;
    SELECT c.* INTO v_conta FROM quelt_ven.conta_corrente_produto c
     WHERE c.id_lote_entrada = v_modelo.id_lote_entrada ORDER BY c.sequencial_conta_corrente LIMIT 1;
    SELECT array_agg(s.id_pesagem_desossa ORDER BY s.id_pesagem_desossa_saida_auto) INTO v_links
      FROM quelt_pec.pesagem_desossa_saida_auto s WHERE s.id_lote_entrada = ANY (p_ids);

    PERFORM pkg_pesagem_desossa.exclui_caixas_reparte(p_ids);

    IF v_total > p_novo_peso THEN
        v_novos := v_novos || nextval('quelt_pcp.sq_lote_entrada')::numeric;
        v_pesos := v_pesos || (v_total - p_novo_peso);
    END IF;
    FOR i IN 1 .. cardinality(v_novos) LOOP
        v_novo := v_modelo;
        v_novo.id_lote_entrada := v_novos[i];
        v_novo.peso := v_pesos[i];
        v_novo.quantidade := 1;
        v_novo.numero_caixa := pkg_lote_entrada.gera_numero_caixa(v_modelo.id_linha_producao)::text;
        v_novo.usuario_criacao := trim(session_user);
        INSERT INTO quelt_pcp.lote_entrada SELECT v_novo.*;
        IF v_links IS NOT NULL AND v_links[least(i, cardinality(v_links))] IS NOT NULL THEN
            INSERT INTO quelt_pec.pesagem_desossa_saida_auto (id_pesagem_desossa_saida_auto, id_pesagem_desossa, id_lote_entrada)
            VALUES (nextval('quelt_pec.sq_pesagem_desossa_saida_auto'), v_links[least(i, cardinality(v_links))], v_novos[i]);
        END IF;
        PERFORM pkg_pesagem_desossa.copia_movimento_caixa(v_conta, v_novos[i], v_novo.numero_caixa, v_pesos[i]);
    END LOOP;
END
$$;

-- The same for the reception items of a group of one reception ("RP"):
-- the items of the boxes consumed (highest box first) lose a sales-order
-- reservation of a reception of type 'X' and are deleted; the new items
-- (p_id_novo with p_novo_peso, and one of the rest) copy the item of the
-- box with the highest id, each with a new box number, its stock unit (a
-- copy of that box) and its ledger movement. The boxes are locked and
-- re-checked first, as above; a reception item that a unit outside the
-- group also names (a return's unit names the item of its box) refuses the
-- re-split, since deleting it would leave that unit naming nothing.
CREATE OR REPLACE FUNCTION pkg_pesagem_desossa.reparte_item_recepcao(
    p_ids numeric[], p_id_novo numeric, p_novo_peso numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    v_modelo quelt_ven.item_recepcao_produto%ROWTYPE;
    v_total numeric;
    v_item record;
    v_conta quelt_ven.conta_corrente_produto%ROWTYPE;
    v_novos numeric[] := ARRAY[p_id_novo];
    v_pesos numeric[] := ARRAY[p_novo_peso];
    v_novo quelt_ven.item_recepcao_produto%ROWTYPE;
    v_caixa quelt_pcp.lote_entrada%ROWTYPE;
    v_empresa numeric;
    i integer;
BEGIN
    v_total := pkg_pesagem_desossa.trava_caixas_reparte(p_ids);
    IF p_novo_peso <= 0 OR p_novo_peso > v_total THEN
        RAISE EXCEPTION 'Peso % fora do peso das etiquetas (%)', p_novo_peso, v_total USING ERRCODE = '23514';
    END IF;
    SELECT irp.* INTO v_modelo
      FROM quelt_pcp.lote_entrada le JOIN quelt_ven.item_recepcao_produto irp
        ON irp.id_item_recepcao_produto = le.id_item_recepcao_produto
     WHERE le.id_lote_entrada = ANY (p_ids) ORDER BY le.id_lote_entrada DESC LIMIT 1;
    IF v_modelo.id_item_recepcao_produto IS NULL THEN
        RAISE EXCEPTION 'Etiquetas do agrupamento sem item de recepção' USING ERRCODE = '23514';
    END IF;
    IF EXISTS (SELECT 1 FROM quelt_pcp.lote_entrada o
                WHERE o.id_item_recepcao_produto IN (SELECT le.id_item_recepcao_produto FROM quelt_pcp.lote_entrada le
                                                      WHERE le.id_lote_entrada = ANY (p_ids))
                  AND NOT (o.id_lote_entrada = ANY (p_ids))) THEN
        RAISE EXCEPTION 'Item de recepção de uma etiqueta do agrupamento é usado por outra etiqueta' USING ERRCODE = '23514';
    END IF;
    SELECT rp.codigo_empresa INTO v_empresa FROM quelt_ven.recepcao_produto rp
     WHERE rp.id_recepcao_produto = v_modelo.id_recepcao_produto;
    SELECT c.* INTO v_conta FROM quelt_ven.conta_corrente_produto c
     WHERE c.id_item_recepcao_produto = v_modelo.id_item_recepcao_produto OR c.id_lote_entrada IN
           (SELECT le.id_lote_entrada FROM quelt_pcp.lote_entrada le
             WHERE le.id_item_recepcao_produto = v_modelo.id_item_recepcao_produto)
     ORDER BY c.sequencial_conta_corrente LIMIT 1;

    FOR v_item IN
        SELECT le.id_item_recepcao_produto, le.id_item_pedido_lote, rp.tipo_recepcao
          FROM quelt_pcp.lote_entrada le
          JOIN quelt_ven.item_recepcao_produto irp ON irp.id_item_recepcao_produto = le.id_item_recepcao_produto
          LEFT JOIN quelt_ven.recepcao_produto rp ON rp.id_recepcao_produto = irp.id_recepcao_produto
         WHERE le.id_lote_entrada = ANY (p_ids)
         ORDER BY le.id_lote_entrada DESC
    LOOP
        IF v_item.tipo_recepcao = 'X' AND v_item.id_item_pedido_lote IS NOT NULL THEN
            PERFORM pkg_item_pedido_lote.atualiza_item_pedido(ipl.sequencial_item_pedido)
               FROM quelt_ven.item_pedido_lote ipl WHERE ipl.id_item_pedido_lote = v_item.id_item_pedido_lote;
            DELETE FROM quelt_ven.item_pedido_lote WHERE id_item_pedido_lote = v_item.id_item_pedido_lote;
        END IF;
        DELETE FROM quelt_ven.item_recepcao_produto WHERE id_item_recepcao_produto = v_item.id_item_recepcao_produto;
    END LOOP;
    SELECT le.* INTO v_caixa FROM quelt_pcp.lote_entrada le
     WHERE le.id_lote_entrada = ANY (p_ids) ORDER BY le.id_lote_entrada DESC LIMIT 1;
    PERFORM pkg_pesagem_desossa.exclui_caixas_reparte(p_ids);

    IF v_total > p_novo_peso THEN
        v_novos := v_novos || nextval('quelt_ven.sq_item_recepcao_produto')::numeric;
        v_pesos := v_pesos || (v_total - p_novo_peso);
    END IF;
    FOR i IN 1 .. cardinality(v_novos) LOOP
        v_novo := v_modelo;
        v_novo.id_item_recepcao_produto := v_novos[i];
        v_novo.peso := v_pesos[i];
        v_novo.quantidade := 1;
        v_novo.numero_caixa := pkg_item_recepcao_produto.gera_numero_caixa(v_empresa)::text;
        INSERT INTO quelt_ven.item_recepcao_produto SELECT v_novo.*;
        -- The stock unit of the new item, as the consumed box with the highest id.
        v_caixa.id_lote_entrada := nextval('quelt_pcp.sq_lote_entrada');
        v_caixa.id_item_recepcao_produto := v_novos[i];
        v_caixa.numero_caixa := v_novo.numero_caixa;
        v_caixa.peso := v_pesos[i];
        v_caixa.quantidade := 1;
        v_caixa.usuario_criacao := trim(session_user);
        INSERT INTO quelt_pcp.lote_entrada SELECT v_caixa.*;
        PERFORM pkg_pesagem_desossa.copia_movimento_caixa(v_conta, v_novos[i], v_novo.numero_caixa, v_pesos[i]);
    END LOOP;
END
$$;
