-- What a label layout is now (what the station composes it from: the
-- layout's query and state, its records and its fields; not its date of use): the station keeps a layout it read with this text, and a
-- different text means it must read it again. Null when there is no such
-- layout.
CREATE OR REPLACE FUNCTION quelt.versao_layout(p_id_layout_exp numeric) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT md5(string_agg(concat_ws(chr(31), l.id_layout_exp, l.descricao, l.sql, l.ativo, l.novo_layout, r::text, c::text), chr(30)
                          ORDER BY r.ordem, r.id_layout_exp_registro, c.ordem, c.id_layout_exp_campo))
      FROM quelt_ven.layout_exp l
      LEFT JOIN quelt_ven.layout_exp_registro r ON r.id_layout_exp = l.id_layout_exp
      LEFT JOIN quelt_ven.layout_exp_campo c ON c.id_layout_exp_registro = r.id_layout_exp_registro
     WHERE l.id_layout_exp = p_id_layout_exp
$$;

-- A confirmed box in one call: the record block of every unit, the
-- order put in production with it, and its labels' data, read inside the
-- transaction so they see the rows just written.
--
-- p_unidades: one object per unit, the record block's values by the names
-- grava_pesagem_desossa takes (upper case, without "P_"), as text; a
-- missing one is null. p_capote: each unit's hide record after it.
-- p_marca_ordem: the order to mark in production ('P'), null for none.
-- p_etiquetas: one object per label, in order: LAYOUT (its id), VERSAO (what
-- quelt.versao_layout said when the client built the statement, null when
-- it has none), and, when it has one, COMANDO (the rendering statement over
-- quelt.consulta_layout, with $1 the layout's query and $2 its values as
-- text) with SQL and VALORES for them.
--
-- Returns {"numeros": [NUMERO of each unit], "etiquetas": [...]} with, for
-- each label, "estado": "ok" and "linhas" (each row's column values in
-- order) and "nomes" (the columns), "compor" and "versao" (the layout
-- changed, or no statement came: the client composes it itself), or "erro"
-- with "sqlstate" and "mensagem" (the rendering failed). A unit refused
-- raises as grava_pesagem_desossa does, and nothing of the box stays.
--
-- Each label's reads run in a block of their own (a subtransaction) that
-- is always undone, so whatever the layout's query did is rolled back and a
-- failing query leaves the box's rows standing for the client to decide;
-- the query itself runs inside quelt.consulta_layout, with the reading
-- role's rights. The time limit the caller set for this statement (SET LOCAL
-- statement_timeout, sent with the BEGIN) bounds the whole call; it is set
-- back to the session's own value at the end, so it does not outlive the box
-- in a group's transaction. The box's key (p_chave) is recorded first: a
-- key recorded before undoes the whole call (unique_violation), so a box
-- confirmed again after a lost commit is never recorded twice.
DROP FUNCTION IF EXISTS pkg_pesagem_desossa.grava_caixa(jsonb, boolean, numeric, jsonb);
CREATE OR REPLACE FUNCTION pkg_pesagem_desossa.grava_caixa(
    p_unidades jsonb, p_capote boolean, p_marca_ordem numeric, p_etiquetas jsonb, p_chave uuid)
RETURNS jsonb
LANGUAGE plpgsql AS $$
DECLARE
    u jsonb;
    e jsonb;
    v_numeros jsonb := '[]';
    v_etiquetas jsonb := '[]';
    v_numero numeric;
    v_versao text;
    v_linhas json;
    v_estado text;
    v_mensagem text;
    v_tabela jsonb;
    v_nomes jsonb;
BEGIN
    IF p_chave IS NOT NULL THEN
        PERFORM quelt.registra_operacao(p_chave, 'CAIXA');
    END IF;
    FOR u IN SELECT x.value FROM jsonb_array_elements(p_unidades) x LOOP
        v_numero := pkg_pesagem_desossa.grava_pesagem_desossa(
            p_id_pesagem_desossa => (u->>'ID_PESAGEM_DESOSSA')::numeric,
            p_id_ordem_producao => (u->>'ID_ORDEM_PRODUCAO')::numeric,
            p_sequencial_produto => (u->>'SEQUENCIAL_PRODUTO')::numeric,
            p_peso => (u->>'PESO')::numeric,
            p_usuario => u->>'USUARIO',
            p_forma_entrada => u->>'FORMA_ENTRADA',
            p_nome_terminal => u->>'NOME_TERMINAL',
            p_aplica_inicio_dia => coalesce((u->>'APLICA_INICIO_DIA')::integer, 0) = 1,
            p_hora_inicio_dia => u->>'HORA_INICIO_DIA',
            p_id_parametro_lote => (u->>'ID_PARAMETRO_LOTE')::numeric,
            p_id_local_producao => (u->>'ID_LOCAL_PRODUCAO')::numeric,
            p_id_lote_entrada => (u->>'ID_LOTE_ENTRADA')::numeric,
            p_consome_disponivel => coalesce((u->>'CONSOME_DISPONIVEL')::integer, 0) = 1,
            p_id_endereco_almoxarifado => (u->>'ID_ENDERECO_ALMOXARIFADO')::numeric,
            p_id_registro_abate => (u->>'ID_REGISTRO_ABATE')::numeric,
            p_etiqueta_rastreabilidade => u->>'ETIQUETA_RASTREABILIDADE',
            p_banda => (u->>'BANDA')::numeric,
            p_id_qualidade_carcaca => (u->>'ID_QUALIDADE_CARCACA')::numeric,
            p_id_tipificacao_gado => (u->>'ID_TIPIFICACAO_GADO')::numeric,
            p_id_especie_gado => (u->>'ID_ESPECIE_GADO')::numeric,
            p_tara_gancheira => (u->>'TARA_GANCHEIRA')::numeric,
            p_tara_carretilha => (u->>'TARA_CARRETILHA')::numeric,
            p_tara_gancheira_produto => (u->>'TARA_GANCHEIRA_PRODUTO')::numeric,
            p_tara_carretilha_produto => (u->>'TARA_CARRETILHA_PRODUTO')::numeric,
            p_tara_balancim => (u->>'TARA_BALANCIM')::numeric,
            p_id_recipiente_industrial => (u->>'ID_RECIPIENTE_INDUSTRIAL')::numeric,
            p_peso_recipiente => (u->>'PESO_RECIPIENTE')::numeric,
            p_qtde_vara => (u->>'QTDE_VARA')::numeric,
            p_tara_total_vara => (u->>'TARA_TOTAL_VARA')::numeric,
            p_atualiza_tara_gancheira => (u->>'ATUALIZA_TARA_GANCHEIRA')::numeric,
            p_insere_quarteio => (u->>'INSERE_QUARTEIO')::numeric,
            p_id_quarteio => (u->>'ID_QUARTEIO')::numeric,
            p_id_lote_entrada_novo => (u->>'ID_LOTE_ENTRADA_NOVO')::numeric,
            p_numero_caixa => u->>'NUMERO_CAIXA',
            p_codigo_almoxarifado => (u->>'CODIGO_ALMOXARIFADO')::numeric,
            p_id_carcaca_pesagem => (u->>'ID_CARCACA_PESAGEM')::numeric,
            p_tara => (u->>'TARA')::numeric,
            p_id_linha_producao => (u->>'ID_LINHA_PRODUCAO')::numeric,
            p_forma_pesagem => u->>'FORMA_PESAGEM',
            p_tipo_peca => (u->>'TIPO_PECA')::numeric,
            p_tipo_movimento => u->>'TIPO_MOVIMENTO',
            p_especie_movimento => u->>'ESPECIE_MOVIMENTO',
            p_data_validade => (u->>'DATA_VALIDADE')::timestamp,
            p_quantidade => (u->>'QUANTIDADE')::numeric,
            p_tipo_embalagem => u->>'TIPO_EMBALAGEM',
            p_tara_embalagem => (u->>'TARA_EMBALAGEM')::numeric,
            p_tara_total => (u->>'TARA_TOTAL')::numeric,
            p_tara_caixa => (u->>'TARA_CAIXA')::numeric,
            p_codigo_sif => u->>'CODIGO_SIF',
            p_id_tabela_pcp_tendal => (u->>'ID_TABELA_PCP_TENDAL')::numeric,
            p_id_endereco_almoxarifado_abate => (u->>'ID_ENDERECO_ALMOXARIFADO_ABATE')::numeric,
            p_produto_composto => (u->>'PRODUTO_COMPOSTO')::numeric,
            p_id_lote_entrada_composto => (u->>'ID_LOTE_ENTRADA_COMPOSTO')::numeric,
            p_especie_movimento_composicao => u->>'ESPECIE_MOVIMENTO_COMPOSICAO',
            p_numero_caixa_composicao => u->>'NUMERO_CAIXA_COMPOSICAO',
            p_tipo_movimento_composicao => u->>'TIPO_MOVIMENTO_COMPOSICAO',
            p_peso_composicao => (u->>'PESO_COMPOSICAO')::numeric,
            p_id_parametro_lote_composicao => (u->>'ID_PARAMETRO_LOTE_COMPOSICAO')::numeric,
            p_quantidade_composicao => (u->>'QUANTIDADE_COMPOSICAO')::numeric,
            p_id_linha_producao_composicao => (u->>'ID_LINHA_PRODUCAO_COMPOSICAO')::numeric,
            p_codigo_almoxarifado_composicao => (u->>'CODIGO_ALMOXARIFADO_COMPOSICAO')::numeric);
        IF p_capote THEN
            PERFORM pkg_pesagem_desossa.inserir_registro_capote((u->>'ID_PESAGEM_DESOSSA')::numeric);
        END IF;
        v_numeros := v_numeros || to_jsonb(v_numero);
    END LOOP;

    IF p_marca_ordem IS NOT NULL THEN
        UPDATE quelt_pcp.ordem_producao SET situacao = 'P' WHERE id_ordem_producao = p_marca_ordem;
    END IF;

    FOR e IN SELECT x.value FROM jsonb_array_elements(coalesce(p_etiquetas, '[]')) x LOOP
        v_versao := quelt.versao_layout((e->>'LAYOUT')::numeric);
        IF e->>'COMANDO' IS NULL OR v_versao IS DISTINCT FROM e->>'VERSAO' THEN
            v_etiquetas := v_etiquetas || jsonb_build_object('estado', 'compor', 'versao', v_versao);
            CONTINUE;
        END IF;
        v_linhas := NULL;
        BEGIN
            EXECUTE 'SELECT json_agg(row_to_json(r)) FROM (' || (e->>'COMANDO') || ') r'
               INTO v_linhas USING e->>'SQL', e->>'VALORES';
            -- Undo whatever the reads did; the rows are kept in v_linhas.
            RAISE EXCEPTION USING ERRCODE = 'QLT01';
        EXCEPTION
            WHEN SQLSTATE 'QLT01' THEN
                NULL;
            WHEN OTHERS THEN
                GET STACKED DIAGNOSTICS v_estado = RETURNED_SQLSTATE, v_mensagem = MESSAGE_TEXT;
                v_etiquetas := v_etiquetas || jsonb_build_object('estado', 'erro', 'sqlstate', v_estado,
                                                                 'mensagem', v_mensagem);
                CONTINUE;
        END;
        -- Each row's values and the columns' names, in their order (a
        -- layout repeats a column name once per field of a record).
        SELECT coalesce(jsonb_agg((SELECT jsonb_agg(c.value ORDER BY c.n)
                                     FROM json_each_text(l.linha) WITH ORDINALITY c(chave, value, n))
                                  ORDER BY l.i), '[]'),
               (SELECT jsonb_agg(c.chave ORDER BY c.n)
                  FROM json_each_text(v_linhas->0) WITH ORDINALITY c(chave, value, n))
          INTO v_tabela, v_nomes
          FROM json_array_elements(coalesce(v_linhas, '[]')) WITH ORDINALITY l(linha, i);
        v_etiquetas := v_etiquetas || jsonb_build_object('estado', 'ok', 'linhas', v_tabela,
                                                         'nomes', coalesce(v_nomes, '[]'));
    END LOOP;
    IF jsonb_array_length(coalesce(p_etiquetas, '[]')) > 0 THEN
        SET LOCAL statement_timeout TO DEFAULT;
    END IF;
    RETURN jsonb_build_object('numeros', v_numeros, 'etiquetas', v_etiquetas);
END
$$;
